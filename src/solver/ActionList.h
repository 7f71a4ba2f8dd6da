#pragma once

#include <vector>

namespace quillimer {

// What an analysis asks for a cell.
namespace Action {
constexpr int None = 0;
constexpr int Open = 1;
constexpr int Flag = 2;
}  // namespace Action

// An analysis result: one action per cell index. It starts as a single
// None entry and grows up to the highest index marked; indexes past its end
// mean None. A later mark of a cell overwrites an earlier one.
class ActionList {
 public:
  void Mark(int index, int action);
  // The action for any index, None past the end.
  int At(int index) const;
  int LastIndex() const { return static_cast<int>(entries_.size()) - 1; }
  bool AnyMarked() const { return !marked_.empty(); }
  // The marked indexes, in the order they were first marked.
  const std::vector<int>& Marked() const { return marked_; }
  const std::vector<int>& Entries() const { return entries_; }

  bool operator==(const ActionList& other) const { return entries_ == other.entries_; }

 private:
  std::vector<int> entries_{Action::None};
  std::vector<int> marked_;
};

}  // namespace quillimer
