#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "model/cField.h"

namespace quillimer::reference {

struct Level {
  const char* name;
  int columns, rows, mines;
};

// The eight preset levels, smallest first.
constexpr std::array<Level, 8> kLevels{{
    {"9x9", 9, 9, 10},
    {"16x16", 16, 16, 40},
    {"30x16", 30, 16, 99},
    {"30x30", 30, 30, 180},
    {"45x30", 45, 30, 270},
    {"68x44", 68, 44, 600},
    {"128x83", 128, 83, 2124},
    {"255x166", 255, 166, 8466},
}};

// A random board of the level, the same for the same seed, opened at a blank
// cell as a first click would (FldStatus 2). The blank cell is the first one
// from a random place onward, so that the openings differ between seeds.
std::unique_ptr<cField> OpenedRandomBoard(const Level& level, std::uint32_t seed, GameClock clock = GameClock());

// The index of the first cell of the field's largest blank region (mine-free
// cells numbered 0, joined through their neighbours): the click that opens
// the most cells at once. The first such region in index order on a tie;
// -1 when the field has no blank cell.
int LargestBlankRegion(cField& field);

}  // namespace quillimer::reference
