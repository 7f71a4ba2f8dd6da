#pragma once

#include <random>
#include <vector>

#include "solver/odds/MineOdds.h"
#include "solver/odds/VisibleBoard.h"

namespace quillimer::reference {

// Mine probabilities by listing every layout of mines on the covered cells:
// only for boards with few covered cells. Unknown everywhere when no layout
// fits.
std::vector<CellOdds> EnumeratedOdds(const VisibleBoard& board);

// A game played on its own small model, apart from the board class: the
// mines are known here, so that what the analysis claims can be checked.
class PlayedGame {
 public:
  PlayedGame(int Xx, int Yy, int mines, std::mt19937& random);

  const VisibleBoard& Seen() const { return seen_; }
  bool Mine(int index) const { return mine_[static_cast<std::size_t>(index)]; }
  // Opens a covered cell as a left click does, flood-filling from a blank;
  // opening a mine loses.
  void Open(int index);
  bool Lost() const { return lost_; }
  // Every safe cell opened.
  bool Cleared() const { return covered_ == mines_; }

 private:
  int Number(int index) const;

  VisibleBoard seen_;
  std::vector<bool> mine_;
  int mines_;
  int covered_;
  bool lost_ = false;
};

}  // namespace quillimer::reference
