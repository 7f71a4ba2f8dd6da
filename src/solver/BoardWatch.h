#pragma once

#include <vector>

#include "solver/ActionList.h"
#include "solver/CellSet.h"

namespace quillimer {

class cField;

// Follows a board through one automatic completion, so that each pass looks
// again only at the cells whose surroundings changed since they last proved
// nothing. Only the solver's own passes may change the board meanwhile.
class BoardWatch {
 public:
  explicit BoardWatch(cField& field);

  // The cells the simple analysis must look at again.
  PassCells SimplePass() { return PassCells(simpleDue_, live_); }
  // The first cells of pairs the advanced analysis must look at again.
  PassCells AdvancedPass() { return PassCells(advancedDue_, live_); }
  // The board's statuses as the last pass left them.
  const std::vector<int>& Statuses() const { return status_; }
  // The status sum of the board.
  int StatusSum() const { return sum_; }

  // Takes in what a pass did: the cells it marked changed, and so did every
  // cell the flood fills opened from them.
  void PassDone(const std::vector<ActionList::CellAction>& marks);

 private:
  // A cell changed: every cell whose analysis could see it is due again.
  void Changed(int index);

  cField& field_;
  std::vector<int> status_;  // as last seen
  int sum_ = 0;
  CellSet simpleDue_;
  CellSet advancedDue_;
  CellSet live_;  // the cells not retired
};

}  // namespace quillimer
