#pragma once

#include <QTimer>
#include <cmath>

#include "model/ClockControl.h"

namespace quillimer {

// The board's one-second clock on a QTimer; the window handles its ticks.
// A coarse timer may fire a little early, and a tick at 0.97 s shows 0 for
// another second: the timer is precise, and the window aims each tick just
// past the next whole second of the game.
class QtClock : public ClockControl {
 public:
  QtClock() { timer_.setTimerType(Qt::PreciseTimer); }

  QTimer& Timer() { return timer_; }

  bool Enabled() const override { return timer_.isActive(); }
  // Switching on a running clock leaves it alone: the board does so on every
  // move, and restarting the countdown each time would hold back the ticks.
  void SetEnabled(bool enabled) override {
    if (!enabled) {
      timer_.stop();
    } else if (!timer_.isActive()) {
      timer_.start(interval_);
    }
  }
  void SetInterval(int milliseconds) override {
    interval_ = milliseconds;
    timer_.setInterval(milliseconds);
  }

  // A running clock's next tick comes just after the game time `seconds`
  // reaches its next whole second.
  void AimPastNextSecond(float seconds) {
    if (!timer_.isActive()) return;
    const float left = std::floor(seconds) + 1 - seconds;
    timer_.start(static_cast<int>(std::ceil(left * 1000)) + kMarginMs);
  }

 private:
  static constexpr int kMarginMs = 1;
  int interval_ = 1000;
  QTimer timer_;
};

}  // namespace quillimer
