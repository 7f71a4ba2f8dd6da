#include "model/GameClock.h"

#include <chrono>

namespace quillimer {

float SteadySeconds() {
  using std::chrono::steady_clock;
  // From the first reading rather than the clock's own origin (often the
  // machine's start): a single-precision count of a long uptime would lose
  // its fractions of a second.
  static const steady_clock::time_point origin = steady_clock::now();
  return std::chrono::duration<float>(steady_clock::now() - origin).count();
}

}  // namespace quillimer
