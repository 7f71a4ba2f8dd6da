#pragma once

#include <functional>

namespace quillimer {

// Spins until the clock's reading steps, then returns a fresh reading, so
// that a timed stretch starts right after a tick.
float WaitTick(const std::function<float()>& clock);

}  // namespace quillimer
