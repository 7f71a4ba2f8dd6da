#include "model/GameClock.h"

#include <chrono>
#include <ctime>

namespace quillimer {

float SystemSecondsSinceMidnight() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto fraction = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) +
         static_cast<float>(fraction) / 1000.0f;
}

GameClock::GameClock(Source source) : source_(std::move(source)) {}

float GameClock::Reading() {
  const float now = source_();
  if (last_ >= 0 && now < last_) {
    if (last_ - now > kMidnightJump) {
      days_ += kDay;
    } else {
      return days_ + last_;
    }
  }
  last_ = now;
  return days_ + now;
}

}  // namespace quillimer
