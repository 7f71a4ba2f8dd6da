/*
 * A two-level bit set: words_ holds one bit per index and nonEmpty_ one bit per word of words_.
 * Erase and SetSome keep the second in step with the first, so Next can jump over empty words
 * through NextWord.
 */
#include "solver/CellSet.h"

#include <bit>

namespace quillimer {

CellSet::CellSet(int count)
    : words_((static_cast<std::size_t>(count) + 63) / 64, ~std::uint64_t{0}),
      nonEmpty_((words_.size() + 63) / 64, 0),
      count_(count) {
  // This trims the bits past count from a partial last word. For count 70 there are two words, and
  // 70 % 64 = 6 leaves bits 0..5, which are indexes 64..69.
  if (count % 64 != 0) words_.back() = (std::uint64_t{1} << (count % 64)) - 1;
  for (std::size_t w = 0; w < words_.size(); ++w) nonEmpty_[w / 64] |= std::uint64_t{1} << (w % 64);
}

void CellSet::Erase(int index) {
  const std::size_t w = Word(index);
  words_[w] &= ~Bit(index);
  if (words_[w] == 0) nonEmpty_[w / 64] &= ~(std::uint64_t{1} << (w % 64));
}

std::size_t CellSet::NextWord(std::size_t word) const {
  if (word >= words_.size()) return words_.size();
  std::size_t s = word / 64;
  std::uint64_t bits = nonEmpty_[s] & (~std::uint64_t{0} << (word % 64));
  while (bits == 0) {
    if (++s == nonEmpty_.size()) return words_.size();
    bits = nonEmpty_[s];
  }
  return s * 64 + static_cast<std::size_t>(std::countr_zero(bits));
}

int CellSet::Next(int from) const {
  if (from >= count_) return -1;
  std::size_t w = Word(from);
  const std::uint64_t bits = words_[w] & (~std::uint64_t{0} << (from % 64));
  if (bits != 0) return static_cast<int>(w * 64) + std::countr_zero(bits);
  w = NextWord(w + 1);
  if (w == words_.size()) return -1;
  return static_cast<int>(w * 64) + std::countr_zero(words_[w]);
}

}  // namespace quillimer
