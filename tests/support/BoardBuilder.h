#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/cField.h"

namespace quillimer::testing {

// The generator of boards that tests build without laying random mines of
// their own; it outlives every board.
Random& TestRandom();

// Builds a board from rows of text, the way a loaded mine map is built, then
// applies the statuses drawn in the picture:
//   '.' covered safe cell      '*' covered mine
//   'o' opened safe cell (no flood fill)
//   'F' flagged mine           'f' flagged safe cell (a wrong flag)
//   'x' exploded mine
// The board is ready (FldStatus 0), with MTot the mines drawn and MCnt
// recounted from the flags. The board reads its time from clock.
std::unique_ptr<cField> BuildBoard(const std::vector<std::string_view>& rows, GameClock clock = GameClock());

// The board's rows as BoardRows shows them.
std::string Picture(cField& field);

}  // namespace quillimer::testing
