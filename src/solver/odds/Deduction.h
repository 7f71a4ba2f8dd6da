#pragma once

#include <cstdint>
#include <vector>

#include "solver/odds/VisibleBoard.h"

namespace quillimer {

// What is known of a covered cell.
enum class Fate : std::uint8_t { Open, Safe, Mine };

// A number's demand on the covered cells around it that are still open.
struct Constraint {
  std::vector<int> cells;  // board indexes, ascending
  int mines = 0;
};

// The outcome of the cheap deductions: every cell that one number or a pair
// of numbers decides, and the constraints that are left, each with
// 0 < mines < cells.size().
struct Deductions {
  bool consistent = true;     // false when the numbers contradict each other
  std::vector<Fate> fate;     // per board index; Open for uncovered cells too
  int knownMines = 0;         // decided mines, exploded cells included
  std::vector<Constraint> left;
};

// Sound deductions through a work list: a number whose count is met or
// full, and for two numbers sharing cells, the bounds the shared part puts
// on the rest. A number is looked at again only when one of its cells was
// decided.
Deductions Deduce(const VisibleBoard& board);

}  // namespace quillimer
