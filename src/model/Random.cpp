#include "model/Random.h"

#include <chrono>
#include <random>

namespace quillimer::Random {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator;
  return generator;
}

}  // namespace

void Randomize() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  Seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

void Seed(std::uint32_t seed) { Generator().seed(seed); }

float Next() {
  // 24 random bits fill a float's mantissa exactly, so u never rounds up to 1.
  constexpr float kScale = 1.0f / 16777216.0f;
  return static_cast<float>(Generator()() >> 8) * kScale;
}

}  // namespace quillimer::Random
