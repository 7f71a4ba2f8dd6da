#pragma once

#include <cstdint>
#include <vector>

namespace quillimer {

// A set of cell indexes 0 .. count - 1 that is walked in ascending order.
class CellSet {
 public:
  // The set of all indexes below count.
  explicit CellSet(int count);

  void Insert(int index) { words_[Word(index)] |= Bit(index); }
  void Erase(int index) { words_[Word(index)] &= ~Bit(index); }
  // The smallest index in the set that is not below from; -1 when none.
  int Next(int from) const;

 private:
  static std::size_t Word(int index) { return static_cast<std::size_t>(index) / 64; }
  static std::uint64_t Bit(int index) { return std::uint64_t{1} << (index % 64); }

  std::vector<std::uint64_t> words_;
  int count_;
};

}  // namespace quillimer
