#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace quillimer {

// Runs one job at a time on a thread of its own, so that the window never
// waits. A request replaces any that has not started, and the result of a job
// that a newer request (or Cancel) overtook is dropped; the job may ask
// whether it is still wanted and stop early, returning no result.
template <class Job, class Result>
class LatestWorker : public QObject {
 public:
  using StillWanted = std::function<bool()>;
  using Work = std::function<std::optional<Result>(const Job&, const StillWanted&)>;
  using Receiver = std::function<void(Result)>;

  // work runs on the worker's thread, receiver on the thread that owns this object.
  LatestWorker(Work work, Receiver receiver, QObject* parent = nullptr)
      : QObject(parent), work_(std::move(work)), receiver_(std::move(receiver)), thread_([this] { Run(); }) {}

  ~LatestWorker() override {
    {
      const std::lock_guard lock(mutex_);
      quit_ = true;
      pending_.reset();
      ++generation_;
    }
    wake_.notify_one();
    thread_.join();
  }

  LatestWorker(const LatestWorker&) = delete;
  LatestWorker& operator=(const LatestWorker&) = delete;

  void Request(Job job) {
    {
      const std::lock_guard lock(mutex_);
      pending_ = std::move(job);
      ++generation_;
    }
    wake_.notify_one();
  }

  void Cancel() {
    const std::lock_guard lock(mutex_);
    pending_.reset();
    ++generation_;
  }

 private:
  void Run() {
    for (;;) {
      Job job;
      std::uint64_t generation = 0;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return quit_ || pending_.has_value(); });
        if (quit_) return;
        job = std::move(*pending_);
        pending_.reset();
        generation = generation_;
      }
      std::optional<Result> result = work_(job, [this, generation] { return generation == generation_; });
      if (!result) continue;
      // Queued to this object's thread; dropped there if this object is gone.
      QMetaObject::invokeMethod(
          this,
          [this, generation, result = std::move(*result)]() mutable {
            if (generation == generation_) receiver_(std::move(result));
          },
          Qt::QueuedConnection);
    }
  }

  Work work_;
  Receiver receiver_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Job> pending_;  // guarded by mutex_
  bool quit_ = false;           // guarded by mutex_
  std::atomic<std::uint64_t> generation_{0};  // of the newest request
  std::thread thread_;
};

}  // namespace quillimer
