#pragma once

#include <utility>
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
// mean None. A later mark of a cell overwrites an earlier one. Only the marks
// are stored: a pass marks a few cells of a board of tens of thousands.
class ActionList {
 public:
  using CellAction = std::pair<int, int>;  // index, action

  void Mark(int index, int action);
  // The action for any index, None past the end.
  int At(int index) const;
  int LastIndex() const { return last_; }
  // The marked cells with their final actions, by ascending index.
  std::vector<CellAction> InOrder() const;
  // The whole list, entry by entry.
  std::vector<int> Entries() const;

  bool operator==(const ActionList& other) const { return Entries() == other.Entries(); }

 private:
  std::vector<CellAction> marks_;  // as made, repeats included
  int last_ = 0;
};

}  // namespace quillimer
