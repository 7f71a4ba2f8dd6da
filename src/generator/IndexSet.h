#pragma once

#include <cstddef>
#include <vector>

namespace quillimer {

// A set of cell indexes below a fixed bound with constant-time insert, erase
// and pick by position, for drawing a random member.
class IndexSet {
 public:
  explicit IndexSet(int bound = 0) : where_(static_cast<std::size_t>(bound), -1) {}

  void Clear() {
    for (int index : members_) where_[static_cast<std::size_t>(index)] = -1;
    members_.clear();
  }
  bool Has(int index) const { return where_[static_cast<std::size_t>(index)] >= 0; }
  void Insert(int index) {
    if (Has(index)) return;
    where_[static_cast<std::size_t>(index)] = static_cast<int>(members_.size());
    members_.push_back(index);
  }
  void Erase(int index) {
    const int at = where_[static_cast<std::size_t>(index)];
    if (at < 0) return;
    const int last = members_.back();
    members_[static_cast<std::size_t>(at)] = last;
    where_[static_cast<std::size_t>(last)] = at;
    members_.pop_back();
    where_[static_cast<std::size_t>(index)] = -1;
  }
  int Size() const { return static_cast<int>(members_.size()); }
  int At(int position) const { return members_[static_cast<std::size_t>(position)]; }

 private:
  std::vector<int> members_;
  std::vector<int> where_;
};

}  // namespace quillimer
