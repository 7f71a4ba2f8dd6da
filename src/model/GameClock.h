#pragma once

#include <functional>

namespace quillimer {

// Seconds since midnight as the system clock tells them.
float SystemSecondsSinceMidnight();

// The board's clock reading: the system's seconds since midnight, made into a
// count that never goes back. Passing midnight adds a day instead of
// restarting from 0, and a clock set back a little holds the last reading
// until it catches up, so a playing time is never negative and never shrinks.
class GameClock {
 public:
  using Source = std::function<float()>;

  explicit GameClock(Source source = SystemSecondsSinceMidnight);

  float Reading();

 private:
  static constexpr float kDay = 86400.0f;
  // A step back larger than this is taken as passing midnight.
  static constexpr float kMidnightJump = kDay / 2;

  Source source_;
  float days_ = 0;
  float last_ = -1;
};

}  // namespace quillimer
