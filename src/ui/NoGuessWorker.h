#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "generator/Generator.h"

namespace quillimer {

// What a board without guessing is searched for.
struct NoGuessRequest {
  int Xx = 0, Yy = 0, mines = 0, start = 0;
  std::uint32_t seed = 0;
};

// Searches for boards without guessing on a thread of its own, so that the
// window stays alive on the largest boards. A new request or Cancel stops the
// search under way, whose result is then dropped.
class NoGuessWorker : public QObject {
 public:
  using Receiver = std::function<void(NoGuessBoard)>;

  // receiver runs on the thread that owns this object.
  explicit NoGuessWorker(Receiver receiver, QObject* parent = nullptr);
  ~NoGuessWorker() override;

  void Request(const NoGuessRequest& request);
  void Cancel();
  // The share of the board the search under way has settled, 0 to 1.
  double Settled() const { return settled_.load(); }

 private:
  void Run();
  NoGuessBoard Search(const NoGuessRequest& request, std::uint64_t generation);
  void Deliver(std::uint64_t generation, NoGuessBoard board);

  Receiver receiver_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<NoGuessRequest> pending_;  // guarded by mutex_
  bool quit_ = false;                      // guarded by mutex_
  std::atomic<std::uint64_t> generation_{0};  // of the newest request
  std::atomic<double> settled_{0};
  std::thread thread_;
};

}  // namespace quillimer
