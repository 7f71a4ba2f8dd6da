#pragma once

#include <vector>

namespace quillimer {

class cField;

// What the player sees of a board, copied so that it can be analysed away
// from the board (on another thread, or in tests without a board).
struct VisibleBoard {
  // A cell's entry: the number of an opened cell, or one of these.
  static constexpr signed char kCovered = -1;  // covered, flagged or pressed: flags are not trusted
  static constexpr signed char kExploded = -2;

  int Xx = 0;
  int Yy = 0;
  int MTot = 0;
  std::vector<signed char> cells;

  bool Covered(int index) const { return cells[static_cast<std::size_t>(index)] == kCovered; }
  // The in-board neighbours of index, in the board's neighbour order.
  template <typename Visit>
  void ForNeighbours(int index, Visit visit) const {
    const int x = index % Xx, y = index / Xx;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx != 0 || dy != 0) && x + dx >= 0 && x + dx < Xx && y + dy >= 0 && y + dy < Yy) {
          visit((y + dy) * Xx + x + dx);
        }
      }
    }
  }
};

VisibleBoard SeeBoard(cField& field);

}  // namespace quillimer
