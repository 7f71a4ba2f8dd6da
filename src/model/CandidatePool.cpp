#include "model/CandidatePool.h"

#include <bit>
#include <cassert>
#include <cstddef>

namespace quillimer {
namespace {

// The largest power of two not above n, where the tree's descent starts.
int TopBit(int n) { return n == 0 ? 0 : static_cast<int>(std::bit_floor(static_cast<unsigned>(n))); }

}  // namespace

void CandidatePool::Clear(int capacity) {
  // The tree of an empty pool is all zeros: nothing to add up.
  present_.assign(static_cast<std::size_t>(capacity), 0);
  tree_.assign(static_cast<std::size_t>(capacity) + 1, 0);
  count_ = 0;
  topBit_ = TopBit(capacity);
}

void CandidatePool::Fill(int capacity) {
  present_.assign(static_cast<std::size_t>(capacity), 1);
  Build();
}

void CandidatePool::Assign(const std::vector<bool>& present) {
  present_.assign(present.begin(), present.end());
  Build();
}

void CandidatePool::Build() {
  const int n = static_cast<int>(present_.size());
  tree_.assign(static_cast<std::size_t>(n) + 1, 0);
  count_ = 0;
  for (int i = 1; i <= n; ++i) {
    tree_[i] += present_[i - 1];
    count_ += present_[i - 1];
    const int parent = i + (i & -i);
    if (parent <= n) tree_[parent] += tree_[i];
  }
  topBit_ = TopBit(n);
}

int CandidatePool::TakeAt(int r) {
  assert(r >= 0 && r < count_);
  // Descend the tree for the position holding the (r+1)-th present entry.
  const int n = static_cast<int>(present_.size());
  int position = 0;
  int remaining = r + 1;
  for (int step = topBit_; step > 0; step >>= 1) {
    const int next = position + step;
    if (next <= n && tree_[next] < remaining) {
      position = next;
      remaining -= tree_[next];
    }
  }
  // position is the 0-based index of the entry taken.
  present_[position] = 0;
  --count_;
  for (int i = position + 1; i <= n; i += i & -i) --tree_[i];
  return position;
}

std::vector<int> CandidatePool::Entries() const {
  std::vector<int> entries;
  entries.reserve(static_cast<std::size_t>(count_));
  for (int i = 0; i < static_cast<int>(present_.size()); ++i) {
    if (present_[i]) entries.push_back(i);
  }
  return entries;
}

}  // namespace quillimer
