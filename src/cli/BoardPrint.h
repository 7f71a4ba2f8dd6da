#pragma once

#include <string>

namespace quillimer {

class cField;

// quillimer-cli's picture of a board: "status S mines M left L", then one
// line per row, each ending in LF.
std::string PrintBoard(cField& field);

}  // namespace quillimer
