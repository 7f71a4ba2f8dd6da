#pragma once

#include <functional>

namespace quillimer {

// Seconds on a clock that never jumps, counted from the first reading in
// this run. Game time is only ever a difference of two readings, so a wall
// clock set back, a change to or from daylight saving time or midnight
// passing mid-game must not show in it.
float SteadySeconds();

// The board's clock reading; tests hand in a source of their own.
class GameClock {
 public:
  using Source = std::function<float()>;

  explicit GameClock(Source source = SteadySeconds) : source_(std::move(source)) {}

  float Reading() const { return source_(); }

 private:
  Source source_;
};

}  // namespace quillimer
