// The window's worker thread: a newer request or Cancel overtakes a job, whose
// result never arrives, and a running job learns that it is no longer wanted.
#include <QtTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "ui/LatestWorker.h"

using quillimer::LatestWorker;

namespace {

// Holds a job until the test lets it go.
class Gate {
 public:
  void Wait() {
    std::unique_lock lock(mutex_);
    opened_.wait(lock, [this] { return open_; });
  }
  void Open() {
    {
      const std::lock_guard lock(mutex_);
      open_ = true;
    }
    opened_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

}  // namespace

class LatestWorkerTest : public QObject {
  Q_OBJECT

 private slots:
  void anOvertakenResultNeverArrives() {
    Gate gate;
    std::atomic<int> started{0};
    QList<int> received;
    LatestWorker<int, int> worker(
        [&](const int& job, const auto&) {
          started = job;
          if (job == 1) gate.Wait();
          return std::optional(job);
        },
        [&](int result) { received << result; });
    worker.Request(1);
    QTRY_COMPARE(started.load(), 1);
    worker.Request(2);
    gate.Open();
    QTRY_COMPARE(received, QList<int>{2});
    QTest::qWait(100);
    QCOMPARE(received, QList<int>{2});
  }

  void aRunningJobLearnsItIsNoLongerWanted() {
    std::atomic<bool> running{false}, toldToStop{false};
    QList<int> received;
    LatestWorker<int, int> worker(
        [&](const int& job, const auto& stillWanted) {
          running = true;
          // Bounded, so that a broken check fails the test instead of hanging it.
          const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
          while (stillWanted() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
          toldToStop = !stillWanted();
          return std::optional(job);
        },
        [&](int result) { received << result; });
    worker.Request(1);
    QTRY_VERIFY(running.load());
    worker.Cancel();
    QTRY_VERIFY(toldToStop.load());
    QTest::qWait(100);
    QVERIFY(received.isEmpty());
  }
};

QTEST_GUILESS_MAIN(LatestWorkerTest)
#include "latest_worker_test.moc"
