#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace quillimer {

// A set of cell indexes that hands out its lowest member first: one bit a
// cell, and a mark below which no bit is set.
class LowestFirst {
 public:
  explicit LowestFirst(int bound) : words_(static_cast<std::size_t>(bound / 64 + 1)), low_(words_.size()) {}

  void Insert(int index) {
    const auto word = static_cast<std::size_t>(index / 64);
    words_[word] |= std::uint64_t{1} << (index % 64);
    if (word < low_) low_ = word;
  }
  // The lowest member, taken out; -1 when empty.
  int TakeLowest() {
    for (; low_ < words_.size(); ++low_) {
      std::uint64_t& bits = words_[low_];
      if (bits == 0) continue;
      const int bit = std::countr_zero(bits);
      bits &= bits - 1;
      return static_cast<int>(low_) * 64 + bit;
    }
    return -1;
  }
  void Clear() {
    for (; low_ < words_.size(); ++low_) words_[low_] = 0;
  }

 private:
  std::vector<std::uint64_t> words_;
  std::size_t low_;
};

}  // namespace quillimer
