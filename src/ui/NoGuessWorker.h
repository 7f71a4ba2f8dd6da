#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "generator/Generator.h"
#include "ui/LatestWorker.h"

namespace quillimer {

// What a board without guessing is searched for.
struct NoGuessRequest {
  int Xx = 0, Yy = 0, mines = 0, start = 0;
  std::uint32_t seed = 0;
};

// Searches for boards without guessing on a thread of its own, so that the
// window stays alive on the largest boards. A new request or Cancel stops the
// search under way, whose result is then dropped.
class NoGuessWorker {
 public:
  using Receiver = std::function<void(NoGuessBoard)>;

  // receiver runs on the thread that builds this object.
  explicit NoGuessWorker(Receiver receiver);

  void Request(const NoGuessRequest& request) {
    settled_ = 0;
    worker_.Request(request);
  }
  void Cancel() { worker_.Cancel(); }
  // The share of the board the search under way has settled, 0 to 1.
  double Settled() const { return settled_.load(); }

 private:
  std::optional<NoGuessBoard> Search(const NoGuessRequest& request, const std::function<bool()>& stillWanted);

  std::atomic<double> settled_{0};
  LatestWorker<NoGuessRequest, NoGuessBoard> worker_;
};

}  // namespace quillimer
