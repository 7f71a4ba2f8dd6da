#pragma once

#include <cstdint>
#include <random>

namespace quillimer {

// The random generator. A program seeds one at start and hands it to every
// board it builds; a test or a tool may seed its own for reproducible boards.
using Random = std::mt19937;

// A seed from the system clock.
std::uint32_t ClockSeed();

// The next value u with 0 <= u < 1, in single precision.
float NextUniform(Random& random);

}  // namespace quillimer
