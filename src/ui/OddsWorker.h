#pragma once

#include <functional>
#include <vector>

#include "solver/odds/MineOdds.h"
#include "solver/odds/VisibleBoard.h"
#include "ui/LatestWorker.h"

namespace quillimer {

// Works out mine probabilities on a thread of its own, so the board never
// waits: the next move cancels the last one's figures.
class OddsWorker {
 public:
  using Receiver = std::function<void(std::vector<CellOdds>)>;

  // receiver runs on the thread that builds this object.
  explicit OddsWorker(Receiver receiver);

  void Request(VisibleBoard board) { worker_.Request(std::move(board)); }
  void Cancel() { worker_.Cancel(); }

 private:
  // Before the worker, which uses it on its thread until it is gone.
  OddsCache cache_;
  LatestWorker<VisibleBoard, std::vector<CellOdds>> worker_;
};

}  // namespace quillimer
