#pragma once

#include <QTimer>

#include "model/ClockControl.h"

namespace quillimer {

// The board's one-second clock on a QTimer; the window handles its ticks.
class QtClock : public ClockControl {
 public:
  QTimer& Timer() { return timer_; }

  bool Enabled() const override { return timer_.isActive(); }
  // Switching on a running clock leaves it alone: the board does so on every
  // move, and restarting the countdown each time would hold back the ticks.
  void SetEnabled(bool enabled) override {
    if (!enabled) {
      timer_.stop();
    } else if (!timer_.isActive()) {
      timer_.start();
    }
  }
  void SetInterval(int milliseconds) override { timer_.setInterval(milliseconds); }

 private:
  QTimer timer_;
};

}  // namespace quillimer
