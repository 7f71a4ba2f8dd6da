#pragma once

#include "files/MineMap.h"

namespace quillimer {

// Whether the game wins the map from start without a guess: a fresh board
// built from it, the start cell opened, then the Compute menu's automatic
// advanced completion run to its end must leave the game won.
bool WinsFromStart(const MineMap& map, int start);

}  // namespace quillimer
