#include "solver/ActionList.h"

#include <algorithm>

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
  std::vector<CellAction> marks = marks_;
  // Stable, so that among the marks of one cell the last one made stays last.
  std::stable_sort(marks.begin(), marks.end(), [](const CellAction& a, const CellAction& b) { return a.first < b.first; });
  std::vector<CellAction> final;
  for (const CellAction& mark : marks) {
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
