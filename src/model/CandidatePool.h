#pragma once

#include <cstdint>
#include <vector>

namespace quillimer {

// The ascending list of cell indexes that may still receive a mine. Taking the
// r-th entry out behaves exactly like removing it from a sorted array, but
// costs O(log n) instead of moving the entries behind it.
class CandidatePool {
 public:
  // An empty pool for the index range 0 .. capacity - 1.
  void Clear(int capacity);
  // Every index of 0 .. capacity - 1.
  void Fill(int capacity);
  // Exactly the indexes whose flag is set.
  void Assign(const std::vector<bool>& present);

  int Count() const { return count_; }
  bool Empty() const { return count_ == 0; }
  // Removes the entry at position r (0 = smallest) and returns it.
  int TakeAt(int r);
  // The entries, ascending.
  std::vector<int> Entries() const;

 private:
  void Build();

  std::vector<std::uint8_t> present_;
  std::vector<int> tree_;  // Fenwick tree of present_, 1-based
  int count_ = 0;
  int topBit_ = 0;
};

}  // namespace quillimer
