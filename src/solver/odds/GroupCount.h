#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillimer {

// An independent group: boxes of covered cells, a box holding the cells that
// touch exactly the same numbers, and the numbers' demands on the boxes.
struct Group {
  struct Demand {
    std::vector<int> boxes;
    int mines = 0;
  };
  std::vector<int> boxSize;
  std::vector<Demand> demands;

  int Cells() const;
};

// Counts a group's layouts per mine total by a sweep over its boxes in a
// narrow order, merging partial layouts that leave the same counts to the
// open numbers (so a long chain costs its length, not 2 to its length).
// The sweep is kept, so that the share of each box can be had afterwards for
// any weighting of the group's mine total.
class GroupCount {
 public:
  // False when the sweep would do more than budget steps; the group is then
  // unknown.
  bool Count(const Group& group, std::int64_t budget);

  // Layouts per mine total 0 .. Cells(); every entry a whole number.
  const std::vector<long double>& Layouts() const { return layouts_; }

  // Per box, the expected mines per cell when a layout with k mines weighs
  // weight[k] (weight has Cells() + 1 entries, not all zero where layouts are).
  std::vector<long double> MineShare(const std::vector<long double>& weight) const;

  // Per box, whether a cell of it is a mine in some layout, and whether it is
  // safe in some layout, among the layouts whose mine total is allowed.
  struct Possible {
    bool mine = false;
    bool safe = false;
  };
  std::vector<Possible> PossibleFates(const std::vector<std::uint8_t>& allowed) const;

 private:
  struct State {
    std::string key;  // the counts still owed to the open demands
    std::vector<long double> layouts;  // per mines laid so far
  };
  struct Edge {
    int from, mines, to;
  };

  // Per position and per mines in its box, the weighted layouts through it.
  template <typename T>
  std::vector<std::vector<T>> BoxMass(const std::vector<T>& weight) const;

  std::vector<int> order_;  // box at each position
  std::vector<int> size_;   // box size at each position
  std::vector<std::vector<State>> layers_;
  std::vector<std::vector<Edge>> edges_;  // from layer i to i + 1
  std::vector<long double> layouts_;
};

}  // namespace quillimer
