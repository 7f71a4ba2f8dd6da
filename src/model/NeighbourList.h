#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace quillimer {

// A cell's neighbour indexes in their stored order. A cell has at most eight
// neighbours, so they live inside the cell; only a list that was filled twice
// moves to the heap.
class NeighbourList {
 public:
  using value_type = int;
  using const_iterator = const int*;
  using iterator = const_iterator;

  void push_back(int index) {
    if (size_ < inline_.size()) {
      inline_[size_++] = index;
    } else {
      PushToHeap(index);
    }
  }

  const int* begin() const { return heap_ ? heap_->data() : inline_.data(); }
  const int* end() const { return begin() + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  int operator[](std::size_t position) const { return begin()[position]; }

  friend bool operator==(const NeighbourList& list, const std::vector<int>& indexes) {
    return std::vector<int>(list.begin(), list.end()) == indexes;
  }

 private:
  void PushToHeap(int index) {
    if (!heap_) heap_ = std::make_unique<std::vector<int>>(inline_.begin(), inline_.end());
    heap_->push_back(index);
    ++size_;
  }

  // The rare heap list behind a pointer keeps a board's many cells small.
  std::array<int, 8> inline_{};
  std::uint32_t size_ = 0;
  std::unique_ptr<std::vector<int>> heap_;
};

}  // namespace quillimer
