/*
 * Counts the mine layouts of one group in a single forward sweep and keeps that sweep so that
 * per-box shares can be read back later. Count puts the boxes in NarrowOrder and then visits them
 * one position at a time. Each State holds the counts still owed to the demands open across that
 * position, plus the number of layouts that reach it for each number of mines laid so far. States
 * with equal owed counts are merged, and every transition is stored as an Edge. BoxMass runs those
 * edges backward under a weight on the final total, and MineShare and PossibleFates read its sums,
 * so Count must run first.
 */
#include "solver/odds/GroupCount.h"

#include <algorithm>
#include <array>
#include <deque>
#include <numeric>
#include <type_traits>
#include <unordered_map>

namespace quillimer {
namespace {

// Binomial coefficients for box sizes; a box has at most eight cells.
constexpr int kMaxBox = 8;
// Pascal's rule is built once, on first use: t[n][k] = t[n-1][k-1] + t[n-1][k], so t[4][2] = 3 + 3
// = 6. These are small whole numbers, so long double holds them exactly.
const std::array<std::array<long double, kMaxBox + 1>, kMaxBox + 1>& Binomials() {
  static const auto table = [] {
    std::array<std::array<long double, kMaxBox + 1>, kMaxBox + 1> t{};
    for (int n = 0; n <= kMaxBox; ++n) {
      t[n][0] = 1;
      for (int k = 1; k <= n; ++k) t[n][k] = t[n - 1][k - 1] + (k <= n - 1 ? t[n - 1][k] : 0);
    }
    return t;
  }();
  return table;
}

// Breadth-first from a far end, so that demands open and close close
// together along the group.
std::vector<int> NarrowOrder(const Group& group) {
  const int n = static_cast<int>(group.boxSize.size());
  // Two boxes are neighbours when they share a demand. A pair that shares several demands is
  // listed once per demand; seen filters out the repeats.
  std::vector<std::vector<int>> next(static_cast<std::size_t>(n));
  for (const Group::Demand& d : group.demands) {
    for (int a : d.boxes) {
      for (int b : d.boxes) {
        if (a != b) next[static_cast<std::size_t>(a)].push_back(b);
      }
    }
  }
  auto walk = [&](int start) {
    std::vector<int> order;
    std::vector<bool> seen(static_cast<std::size_t>(n), false);
    std::deque<int> queue{start};
    seen[static_cast<std::size_t>(start)] = true;
    while (!queue.empty()) {
      const int box = queue.front();
      queue.pop_front();
      order.push_back(box);
      for (int other : next[static_cast<std::size_t>(box)]) {
        if (!seen[static_cast<std::size_t>(other)]) {
          seen[static_cast<std::size_t>(other)] = true;
          queue.push_back(other);
        }
      }
    }
    return order;
  };
  // The last box a breadth-first walk reaches lies as far from box 0 as any box does. Walking
  // again from there therefore starts at one end of the group. At least one box is needed, because
  // walk(0) indexes box 0.
  return walk(walk(0).back());
}

}  // namespace

int Group::Cells() const { return std::accumulate(boxSize.begin(), boxSize.end(), 0); }

bool GroupCount::Count(const Group& group, std::int64_t budget) {
  const auto& binomial = Binomials();
  // position inverts order_, so position[box] is the step at which the sweep meets that box. size_
  // gives box sizes by position.
  order_ = NarrowOrder(group);
  const int n = static_cast<int>(order_.size());
  std::vector<int> position(static_cast<std::size_t>(n));
  size_.assign(static_cast<std::size_t>(n), 0);
  for (int p = 0; p < n; ++p) {
    position[static_cast<std::size_t>(order_[static_cast<std::size_t>(p)])] = p;
    size_[static_cast<std::size_t>(p)] = group.boxSize[static_cast<std::size_t>(order_[static_cast<std::size_t>(p)])];
  }
  // Per demand: first and last position, and its boxes' positions ascending.
  const int demands = static_cast<int>(group.demands.size());
  std::vector<int> first(static_cast<std::size_t>(demands)), last(static_cast<std::size_t>(demands));
  std::vector<std::vector<int>> startingAt(static_cast<std::size_t>(n));
  std::vector<std::vector<int>> holding(static_cast<std::size_t>(n));  // demands holding the box at a position
  // A demand opens at its earliest position and closes at its latest. holding lists, for each
  // position, every demand whose boxes include the box there.
  for (int d = 0; d < demands; ++d) {
    int lo = n, hi = -1;
    for (int box : group.demands[static_cast<std::size_t>(d)].boxes) {
      const int p = position[static_cast<std::size_t>(box)];
      lo = std::min(lo, p);
      hi = std::max(hi, p);
      holding[static_cast<std::size_t>(p)].push_back(d);
    }
    first[static_cast<std::size_t>(d)] = lo;
    last[static_cast<std::size_t>(d)] = hi;
    startingAt[static_cast<std::size_t>(lo)].push_back(d);
  }
  // Capacity of a demand after position p: cells in its boxes beyond p.
  auto capacityAfter = [&](int d, int p) {
    int cap = 0;
    for (int box : group.demands[static_cast<std::size_t>(d)].boxes) {
      if (position[static_cast<std::size_t>(box)] > p) cap += group.boxSize[static_cast<std::size_t>(box)];
    }
    return cap;
  };

  layers_.assign(static_cast<std::size_t>(n + 1), {});
  edges_.assign(static_cast<std::size_t>(n), {});
  layers_[0].push_back(State{"", {1.0L}});
  std::vector<int> open;  // demands open before the current position, in key order
  std::int64_t spent = 0;
  int laid = 0;           // cells before the current position
  for (int p = 0; p < n; ++p) {
    const int sz = size_[static_cast<std::size_t>(p)];
    // The next key's demands: those still open past p, then those opening at p.
    struct Slot {
      int source;  // index into the current key, or -1 for a demand opening here
      int demand;
      bool holds;  // the demand holds the box at p
      int capacity;
    };
    std::vector<Slot> slots;
    std::vector<int> nextOpen;
    const auto& here = holding[static_cast<std::size_t>(p)];
    auto holds = [&](int d) { return std::find(here.begin(), here.end(), d) != here.end(); };
    // Demands that are still open keep their order from the current key, and demands opening here
    // are appended after them. This makes the next key's order match nextOpen.
    for (int k = 0; k < static_cast<int>(open.size()); ++k) {
      const int d = open[static_cast<std::size_t>(k)];
      if (last[static_cast<std::size_t>(d)] > p) {
        slots.push_back({k, d, holds(d), capacityAfter(d, p)});
        nextOpen.push_back(d);
      }
    }
    for (int d : startingAt[static_cast<std::size_t>(p)]) {
      if (last[static_cast<std::size_t>(d)] > p) {
        slots.push_back({-1, d, true, capacityAfter(d, p)});
        nextOpen.push_back(d);
      }
    }
    // Demands closing at p: their count must be met by the box.
    struct Closing {
      int source;
      int mines;
    };
    std::vector<Closing> closing;
    // A demand closing here must get exactly its remaining count from this box, so only an m equal
    // to that count passes. A demand whose only box is this one opens and closes here and owes its
    // full mine count.
    for (int d : here) {
      if (last[static_cast<std::size_t>(d)] != p) continue;
      int source = -1;
      for (int k = 0; k < static_cast<int>(open.size()); ++k) {
        if (open[static_cast<std::size_t>(k)] == d) source = k;
      }
      closing.push_back({source, group.demands[static_cast<std::size_t>(d)].mines});
    }

    auto& from = layers_[static_cast<std::size_t>(p)];
    auto& to = layers_[static_cast<std::size_t>(p + 1)];
    std::unordered_map<std::string, int> index;
    std::string key(slots.size(), '\0');
    for (int s = 0; s < static_cast<int>(from.size()); ++s) {
      const State& state = from[static_cast<std::size_t>(s)];
      for (int m = 0; m <= sz; ++m) {
        bool fits = true;
        for (const Closing& c : closing) {
          const int owed = c.source < 0 ? c.mines : state.key[static_cast<std::size_t>(c.source)];
          fits = fits && owed == m;
        }
        for (std::size_t k = 0; fits && k < slots.size(); ++k) {
          const Slot& slot = slots[k];
          int owed = slot.source < 0 ? group.demands[static_cast<std::size_t>(slot.demand)].mines
                                     : state.key[static_cast<std::size_t>(slot.source)];
          if (slot.holds) owed -= m;
          fits = owed >= 0 && owed <= slot.capacity;
          key[k] = static_cast<char>(owed);
        }
        if (!fits) continue;
        // The budget counts inner work, one step per entry of the source state's layouts vector.
        // Once the budget is exceeded the sweep stops and reports the group as unknown.
        spent += static_cast<std::int64_t>(state.layouts.size());
        if (spent > budget) return false;
        // States that owe the same counts have identical futures, so they merge; this is what
        // keeps a layer small. A new state's layouts cover totals from 0 to laid + sz mines.
        auto [it, added] = index.try_emplace(key, static_cast<int>(to.size()));
        if (added) to.push_back(State{key, std::vector<long double>(static_cast<std::size_t>(laid + sz + 1), 0.0L)});
        std::vector<long double>& target = to[static_cast<std::size_t>(it->second)].layouts;
        const long double ways = binomial[static_cast<std::size_t>(sz)][static_cast<std::size_t>(m)];
        // A layout with a mines before p becomes one with a + m mines, multiplied by C(sz, m).
        // Example: one demand of 1 mine on box A (2 cells) and then box B (1 cell). At A, m = 0
        // gives key {1} with [1,0,0], m = 1 gives {0} with [0,2,0], and m = 2 would owe -1. At B
        // the demand closes, giving [0,3,0,0].
        for (std::size_t a = 0; a < state.layouts.size(); ++a) target[a + static_cast<std::size_t>(m)] += state.layouts[a] * ways;
        edges_[static_cast<std::size_t>(p)].push_back({s, m, it->second});
      }
    }
    open = std::move(nextOpen);
    laid += sz;
  }
  // By the last position every demand has closed, so all final states share an empty key and merge
  // into one. If there is no final state, no layout fits and every total stays zero.
  layouts_.assign(static_cast<std::size_t>(laid + 1), 0.0L);
  if (!layers_[static_cast<std::size_t>(n)].empty()) layouts_ = layers_[static_cast<std::size_t>(n)][0].layouts;
  return true;
}

template <typename T>
std::vector<std::vector<T>> GroupCount::BoxMass(const std::vector<T>& weight) const {
  const auto& binomial = Binomials();
  const int n = static_cast<int>(order_.size());
  std::vector<std::vector<T>> mass(static_cast<std::size_t>(n));
  // later[s][a]: the weighted completions of state s given a mines so far.
  std::vector<std::vector<T>> later;
  for (const State& end : layers_[static_cast<std::size_t>(n)]) {
    (void)end;
    later.push_back(weight);
  }
  for (int p = n - 1; p >= 0; --p) {
    const int sz = size_[static_cast<std::size_t>(p)];
    const auto& states = layers_[static_cast<std::size_t>(p)];
    std::vector<std::vector<T>> now(states.size());
    for (std::size_t s = 0; s < states.size(); ++s) now[s].assign(states[s].layouts.size(), T{});
    mass[static_cast<std::size_t>(p)].assign(static_cast<std::size_t>(sz + 1), T{});
    for (const Edge& e : edges_[static_cast<std::size_t>(p)]) {
      const std::vector<long double>& before = states[static_cast<std::size_t>(e.from)].layouts;
      const std::vector<T>& after = later[static_cast<std::size_t>(e.to)];
      std::vector<T>& into = now[static_cast<std::size_t>(e.from)];
      T& boxMass = mass[static_cast<std::size_t>(p)][static_cast<std::size_t>(e.mines)];
      const long double ways = binomial[static_cast<std::size_t>(sz)][static_cast<std::size_t>(e.mines)];
      for (std::size_t a = 0; a < before.size(); ++a) {
        const T v = after[a + static_cast<std::size_t>(e.mines)];
        // For uint8_t, sums become or: a box count m is possible when some completion is possible
        // and some forward layout with a mines exists.
        if constexpr (std::is_same_v<T, std::uint8_t>) {
          into[a] = into[a] || v;
          boxMass = boxMass || (v && before[a] > 0);
        } else {
          into[a] += ways * v;
          boxMass += before[a] * ways * v;
        }
      }
    }
    later = std::move(now);
  }
  return mass;
}

std::vector<long double> GroupCount::MineShare(const std::vector<long double>& weight) const {
  const auto mass = BoxMass(weight);
  std::vector<long double> share(size_.size());
  for (std::size_t p = 0; p < order_.size(); ++p) {
    long double total = 0, mines = 0;
    for (std::size_t m = 0; m < mass[p].size(); ++m) {
      total += mass[p][m];
      mines += mass[p][m] * static_cast<long double>(m);
    }
    // This is the expected number of mines in the box divided by its size. In the example above,
    // with equal weights, box A has mass 1 at m = 0 and 2 at m = 1, giving 2 / (3 × 2) = 1/3 per
    // cell. A box with no weight gets 0.
    share[static_cast<std::size_t>(order_[p])] = total > 0 ? mines / (total * size_[p]) : 0;
  }
  return share;
}

std::vector<GroupCount::Possible> GroupCount::PossibleFates(const std::vector<std::uint8_t>& allowed) const {
  const auto mass = BoxMass(allowed);
  std::vector<Possible> fates(size_.size());
  for (std::size_t p = 0; p < order_.size(); ++p) {
    Possible& f = fates[static_cast<std::size_t>(order_[p])];
    for (std::size_t m = 0; m < mass[p].size(); ++m) {
      // Cells within a box are interchangeable. A cell can be a mine if some possible layout puts
      // a mine in its box, and can be safe if some possible layout leaves the box short of full.
      if (!mass[p][m]) continue;
      f.mine = f.mine || m > 0;
      f.safe = f.safe || static_cast<int>(m) < size_[p];
    }
  }
  return fates;
}

}  // namespace quillimer
