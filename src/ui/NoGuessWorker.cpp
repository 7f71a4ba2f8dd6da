#include "ui/NoGuessWorker.h"

#include <algorithm>
#include <random>

namespace quillimer {

NoGuessWorker::NoGuessWorker(Receiver receiver, QObject* parent)
    : QObject(parent), receiver_(std::move(receiver)), thread_([this] { Run(); }) {}

NoGuessWorker::~NoGuessWorker() {
  {
    const std::lock_guard lock(mutex_);
    quit_ = true;
    pending_.reset();
    ++generation_;
  }
  wake_.notify_one();
  thread_.join();
}

void NoGuessWorker::Request(const NoGuessRequest& request) {
  {
    const std::lock_guard lock(mutex_);
    pending_ = request;
    ++generation_;
    settled_ = 0;
  }
  wake_.notify_one();
}

void NoGuessWorker::Cancel() {
  const std::lock_guard lock(mutex_);
  pending_.reset();
  ++generation_;
}

void NoGuessWorker::Run() {
  for (;;) {
    NoGuessRequest request;
    std::uint64_t generation = 0;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return quit_ || pending_.has_value(); });
      if (quit_) return;
      request = *pending_;
      pending_.reset();
      generation = generation_;
    }
    NoGuessBoard board = Search(request, generation);
    if (board.outcome == Search::Cancelled) continue;
    // Queued to this object's thread; dropped there if this object is gone.
    QMetaObject::invokeMethod(
        this, [this, generation, board = std::move(board)]() mutable { Deliver(generation, std::move(board)); },
        Qt::QueuedConnection);
  }
}

NoGuessBoard NoGuessWorker::Search(const NoGuessRequest& request, std::uint64_t generation) {
  // More mines than the start zone leaves room for: no such board.
  if (request.mines > NoGuessMineLimit(request.Xx, request.Yy, request.start)) return {};
  std::mt19937 random(request.seed);
  // A mended layout may settle less than the one before; the bar never goes back.
  double shown = 0;
  return NoGuessMineMap(request.Xx, request.Yy, request.mines, request.start, random, [&](double settled) {
    if (generation != generation_) return false;
    shown = std::max(shown, settled);
    settled_ = shown;
    return true;
  });
}

void NoGuessWorker::Deliver(std::uint64_t generation, NoGuessBoard board) {
  if (generation != generation_) return;
  receiver_(std::move(board));
}

}  // namespace quillimer
