#pragma once

#include <cstdint>
#include <vector>

namespace quillimer {

// A set of cell indexes 0 .. count - 1 that is walked in ascending order.
// One bit per cell, and one bit per word of them telling whether that word
// holds any, so that a walk passes over long empty stretches quickly.
class CellSet {
 public:
  // The set of all indexes below count.
  explicit CellSet(int count);

  void Insert(int index) { SetSome(Word(index), Bit(index)); }
  // Every index from first to last, both included, that within holds.
  void InsertRange(int first, int last, const CellSet& within) {
    const std::size_t to = Word(last);
    std::uint64_t mask = ~std::uint64_t{0} << (first % 64);
    for (std::size_t w = Word(first); w < to; ++w) {
      SetSome(w, within.words_[w] & mask);
      mask = ~std::uint64_t{0};
    }
    SetSome(to, within.words_[to] & mask & (~std::uint64_t{0} >> (63 - last % 64)));
  }
  void Erase(int index);
  // The smallest index in the set that is not below from; -1 when none.
  int Next(int from) const;

 private:
  static std::size_t Word(int index) { return static_cast<std::size_t>(index) / 64; }
  static std::uint64_t Bit(int index) { return std::uint64_t{1} << (index % 64); }
  void SetSome(std::size_t word, std::uint64_t bits) {
    if (bits == 0) return;
    words_[word] |= bits;
    nonEmpty_[word / 64] |= std::uint64_t{1} << (word % 64);
  }
  // The first word from word on that holds an index; words_.size() when none.
  std::size_t NextWord(std::size_t word) const;

  std::vector<std::uint64_t> words_;
  std::vector<std::uint64_t> nonEmpty_;  // bit w: words_[w] != 0
  int count_;
};

// The cells one pass looks at, ascending: every cell of the board, or during
// an automatic completion only those due again. A cell that proved nothing
// is settled: it is not due until its surroundings change. A cell that can
// prove nothing however its surroundings change is retired: it leaves the
// live cells, the only ones a change makes due again. That is a cell not
// opened, until it is opened, and an opened one without a covered neighbour
// (cells never turn covered again during a job).
class PassCells {
 public:
  // Every cell below count.
  explicit PassCells(int count) : count_(count) {}
  PassCells(CellSet& due, CellSet& live) : due_(&due), live_(&live) {}

  // The first cell to look at from index on; -1 when none is left.
  int From(int index) const {
    if (due_) return due_->Next(index);
    return index < count_ ? index : -1;
  }
  void Settle(int index) {
    if (due_) due_->Erase(index);
  }
  void Retire(int index) {
    if (!due_) return;
    due_->Erase(index);
    live_->Erase(index);
  }

 private:
  CellSet* due_ = nullptr;
  CellSet* live_ = nullptr;
  int count_ = 0;
};

}  // namespace quillimer
