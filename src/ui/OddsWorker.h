#pragma once

#include <QObject>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "solver/odds/MineOdds.h"
#include "solver/odds/VisibleBoard.h"

namespace quillimer {

// Works out mine probabilities on a thread of its own, so the board never
// waits. A request replaces any that has not started, and the result of a
// request that a newer one (or Cancel) overtook is dropped: the next move
// cancels the last one's figures.
class OddsWorker : public QObject {
 public:
  using Receiver = std::function<void(std::vector<CellOdds>)>;

  // receiver runs on the thread that owns this object.
  explicit OddsWorker(Receiver receiver, QObject* parent = nullptr);
  ~OddsWorker() override;

  void Request(VisibleBoard board);
  void Cancel();

 private:
  void Run();
  void Deliver(std::uint64_t generation, std::vector<CellOdds> odds);

  Receiver receiver_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<VisibleBoard> pending_;
  std::uint64_t generation_ = 0;  // of the newest request; guarded by mutex_
  bool quit_ = false;
  OddsCache cache_;  // used on the worker's thread only
  std::thread thread_;
};

}  // namespace quillimer
