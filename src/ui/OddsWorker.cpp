#include "ui/OddsWorker.h"

namespace quillimer {

OddsWorker::OddsWorker(Receiver receiver, QObject* parent)
    : QObject(parent), receiver_(std::move(receiver)), thread_([this] { Run(); }) {}

OddsWorker::~OddsWorker() {
  {
    const std::lock_guard lock(mutex_);
    quit_ = true;
    pending_.reset();
  }
  wake_.notify_one();
  thread_.join();
}

void OddsWorker::Request(VisibleBoard board) {
  {
    const std::lock_guard lock(mutex_);
    pending_ = std::move(board);
    ++generation_;
  }
  wake_.notify_one();
}

void OddsWorker::Cancel() {
  const std::lock_guard lock(mutex_);
  pending_.reset();
  ++generation_;
}

void OddsWorker::Run() {
  for (;;) {
    VisibleBoard board;
    std::uint64_t generation = 0;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return quit_ || pending_.has_value(); });
      if (quit_) return;
      board = std::move(*pending_);
      pending_.reset();
      generation = generation_;
    }
    auto odds = AnalyseOdds(board, kGroupBudget, &cache_);
    // Queued to this object's thread; dropped there if this object is gone.
    QMetaObject::invokeMethod(
        this, [this, generation, odds = std::move(odds)]() mutable { Deliver(generation, std::move(odds)); },
        Qt::QueuedConnection);
  }
}

void OddsWorker::Deliver(std::uint64_t generation, std::vector<CellOdds> odds) {
  {
    const std::lock_guard lock(mutex_);
    if (generation != generation_) return;
  }
  receiver_(std::move(odds));
}

}  // namespace quillimer
