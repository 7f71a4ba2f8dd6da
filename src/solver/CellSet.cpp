#include "solver/CellSet.h"

#include <bit>

namespace quillimer {

CellSet::CellSet(int count) : words_((static_cast<std::size_t>(count) + 63) / 64, ~std::uint64_t{0}), count_(count) {
  if (count % 64 != 0) words_.back() = (std::uint64_t{1} << (count % 64)) - 1;
}

int CellSet::Next(int from) const {
  if (from >= count_) return -1;
  std::size_t w = Word(from);
  std::uint64_t bits = words_[w] & (~std::uint64_t{0} << (from % 64));
  while (bits == 0) {
    if (++w == words_.size()) return -1;
    bits = words_[w];
  }
  return static_cast<int>(w * 64) + std::countr_zero(bits);
}

}  // namespace quillimer
