/*
 * Spins on clock until its reading changes, then reads it once more.
 */
#include "solver/WaitTick.h"

namespace quillimer {

float WaitTick(const std::function<float()>& clock) {
  const float first = clock();
  while (clock() == first) {
  }
  return clock();
}

}  // namespace quillimer
