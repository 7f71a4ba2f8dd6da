#include "model/Random.h"

#include <chrono>

namespace quillimer {

std::uint32_t ClockSeed() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

float NextUniform(Random& random) {
  // 24 random bits fill a float's mantissa exactly, so u never rounds up to 1.
  constexpr float kScale = 1.0f / 16777216.0f;
  return static_cast<float>(random() >> 8) * kScale;
}

}  // namespace quillimer
