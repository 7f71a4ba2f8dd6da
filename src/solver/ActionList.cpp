#include "solver/ActionList.h"

namespace quillimer {

void ActionList::Mark(int index, int action) {
  if (index > LastIndex()) entries_.resize(static_cast<std::size_t>(index) + 1, Action::None);
  if (entries_[index] == Action::None && action != Action::None) marked_.push_back(index);
  entries_[index] = action;
}

int ActionList::At(int index) const { return index >= 0 && index <= LastIndex() ? entries_[index] : Action::None; }

}  // namespace quillimer
