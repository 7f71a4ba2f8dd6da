#pragma once

#include <cstdint>
#include <random>

namespace quillimer {

// A uniform integer 0 <= r < n drawn from random. The mapping is our own, not
// the standard distributions' (which differ between libraries), so that a
// seed gives the same board on every build.
inline int Draw(std::mt19937& random, int n) {
  const auto range = static_cast<std::uint32_t>(n);
  // Values at or above the last whole multiple of n would favour the small r.
  const std::uint32_t limit = static_cast<std::uint32_t>(-range) % range;
  for (;;) {
    const auto value = static_cast<std::uint32_t>(random());
    if (value >= limit) return static_cast<int>(value % range);
  }
}

}  // namespace quillimer
