#pragma once

#include <memory>

#include "files/MineMap.h"
#include "model/Random.h"

namespace quillimer {

class cField;

// The map played as a player with the Compute menu would: a fresh board
// built from it (holding random), the start cell opened, then the automatic
// advanced completion run to its end.
std::unique_ptr<cField> PlayedFromStart(const MineMap& map, int start, Random& random);

// Whether the game wins the map from start without a guess: played so, the
// game must end won.
bool WinsFromStart(const MineMap& map, int start);

}  // namespace quillimer
