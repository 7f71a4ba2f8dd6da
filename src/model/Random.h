#pragma once

#include <cstdint>

namespace quillimer {

// The program's one uniform random generator.
namespace Random {

// Seeds the generator from the system clock.
void Randomize();
// Seeds it with a fixed value, for reproducible boards.
void Seed(std::uint32_t seed);
// The next value u with 0 <= u < 1, in single precision.
float Next();

}  // namespace Random
}  // namespace quillimer
