#include "solver/ActionList.h"

#include <algorithm>
#include <cstdint>

namespace quillimer {

void ActionList::Mark(int index, int action) {
  marks_.emplace_back(index, action);
  last_ = std::max(last_, index);
}

int ActionList::At(int index) const {
  for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark) {
    if (mark->first == index) return mark->second;
  }
  return Action::None;
}

std::vector<ActionList::CellAction> ActionList::InOrder() const {
  // Each mark as its index above the order it was made in: sorted, the marks
  // of one cell stay in the order made, so the last one made comes last.
  std::vector<std::uint64_t> keys;
  keys.reserve(marks_.size());
  for (std::size_t k = 0; k < marks_.size(); ++k) {
    keys.push_back(std::uint64_t{static_cast<std::uint32_t>(marks_[k].first)} << 32 | k);
  }
  std::sort(keys.begin(), keys.end());
  std::vector<CellAction> final;
  final.reserve(keys.size());
  for (const std::uint64_t key : keys) {
    const CellAction& mark = marks_[static_cast<std::size_t>(key & 0xFFFFFFFFu)];
    if (!final.empty() && final.back().first == mark.first) {
      final.back().second = mark.second;
    } else {
      final.push_back(mark);
    }
  }
  return final;
}

std::vector<int> ActionList::Entries() const {
  std::vector<int> entries(static_cast<std::size_t>(last_) + 1, Action::None);
  for (const auto& [index, action] : marks_) entries[index] = action;
  return entries;
}

}  // namespace quillimer
