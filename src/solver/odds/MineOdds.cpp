/*
 * Turns a visible board into a mine figure for every covered cell. Run applies Deduce, settles the
 * cells it proves, and splits the remaining constraints into independent groups of boxes. Each
 * group is counted by GroupCount, or reused from OddsCache when its key matches. When every group
 * is counted, Combine links the groups through the mine total and the cells away from the numbers
 * using LeaveOneOut. When a group ran past its budget, LocalOnly keeps only the figures that hold
 * for any total.
 */
#include "solver/odds/MineOdds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>

#include "solver/odds/Deduction.h"
#include "solver/odds/GroupCount.h"
#include "solver/odds/LeaveOneOut.h"

namespace quillimer {
namespace {

using Weights = std::vector<long double>;
using Allowed = std::vector<std::uint8_t>;

// A group with the board cells of each box.
struct BoardGroup {
  Group group;
  std::vector<std::vector<int>> boxCells;
  std::shared_ptr<const GroupCount> counted;  // null past the budget
  int lo = 0, hi = -1;  // the mine totals with layouts
};

// Path halving: each node visited is pointed at its grandparent on the way to the root.
int Find(std::vector<int>& parent, int x) {
  while (parent[static_cast<std::size_t>(x)] != x) {
    parent[static_cast<std::size_t>(x)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(x)])];
    x = parent[static_cast<std::size_t>(x)];
  }
  return x;
}

// Constraints joined by shared cells form a group; cells touching the same
// constraints form a box.
std::vector<BoardGroup> FormGroups(const std::vector<Constraint>& left, std::size_t boardCells) {
  const int count = static_cast<int>(left.size());
  std::vector<int> parent(static_cast<std::size_t>(count));
  std::iota(parent.begin(), parent.end(), 0);
  std::vector<std::vector<int>> touching(boardCells);
  std::vector<int> cells;
  // touching[cell] collects the constraints on that cell in ascending id. Every later constraint
  // on a cell is merged with the first, so constraints linked by any chain of shared cells end up
  // with one root.
  for (int id = 0; id < count; ++id) {
    for (int cell : left[static_cast<std::size_t>(id)].cells) {
      auto& t = touching[static_cast<std::size_t>(cell)];
      if (t.empty()) cells.push_back(cell);
      else parent[static_cast<std::size_t>(Find(parent, id))] = Find(parent, t.front());
      t.push_back(id);
    }
  }
  std::sort(cells.begin(), cells.end());
  std::vector<BoardGroup> groups;
  std::map<int, int> groupOf;  // root constraint -> group
  std::vector<std::map<std::vector<int>, int>> boxOf;
  std::vector<int> localId(static_cast<std::size_t>(count), -1);
  // Groups are numbered in order of their first constraint. Each constraint becomes a demand, and
  // its index within its group is stored in localId.
  for (int id = 0; id < count; ++id) {
    const auto [it, added] = groupOf.try_emplace(Find(parent, id), static_cast<int>(groups.size()));
    if (added) {
      groups.emplace_back();
      boxOf.emplace_back();
    }
    BoardGroup& g = groups[static_cast<std::size_t>(it->second)];
    localId[static_cast<std::size_t>(id)] = static_cast<int>(g.group.demands.size());
    g.group.demands.push_back({{}, left[static_cast<std::size_t>(id)].mines});
  }
  for (int cell : cells) {
    const std::vector<int>& t = touching[static_cast<std::size_t>(cell)];
    const int gi = groupOf[Find(parent, t.front())];
    BoardGroup& g = groups[static_cast<std::size_t>(gi)];
    // A box is keyed by the exact list of constraints on the cell, so cells touching the same
    // numbers share a box. A new box is added once to each of those demands.
    const auto [it, added] = boxOf[static_cast<std::size_t>(gi)].try_emplace(t, static_cast<int>(g.boxCells.size()));
    if (added) {
      g.boxCells.emplace_back();
      g.group.boxSize.push_back(0);
      for (int id : t) g.group.demands[static_cast<std::size_t>(localId[static_cast<std::size_t>(id)])].boxes.push_back(it->second);
    }
    g.boxCells[static_cast<std::size_t>(it->second)].push_back(cell);
    ++g.group.boxSize[static_cast<std::size_t>(it->second)];
  }
  return groups;
}

// The group's cells box by box and its numbers' demands: equal keys mean
// equal counts.
std::string GroupKey(const BoardGroup& g) {
  std::string key;
  // The key stores the raw bytes of each int. -1 opens a box's cells and -2 - mines opens a
  // demand; both are negative, so neither can be mistaken for a cell or box index.
  auto put = [&key](int value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
  for (const auto& cells : g.boxCells) {
    put(-1);
    for (int cell : cells) put(cell);
  }
  for (const Group::Demand& d : g.group.demands) {
    put(-2 - d.mines);
    for (int box : d.boxes) put(box);
  }
  return key;
}

// The log of C(n, k) via lgamma keeps the counts for many outside cells within range. Combine only
// calls it with 0 ≤ k ≤ n.
long double LogChoose(int n, int k) {
  return std::lgamma(static_cast<long double>(n) + 1) - std::lgamma(static_cast<long double>(k) + 1) -
         std::lgamma(static_cast<long double>(n - k) + 1);
}

class Analysis {
 public:
  Analysis(const VisibleBoard& board, std::int64_t budget, OddsCache* cache)
      : board_(board), budget_(budget), cache_(cache) {
    odds_.resize(board.cells.size());
  }

  std::vector<CellOdds> Run() {
    const Deductions known = Deduce(board_);
    if (!known.consistent) return AllUnknown();
    std::vector<bool> constrained(board_.cells.size(), false);
    for (const Constraint& c : known.left) {
      for (int cell : c.cells) constrained[static_cast<std::size_t>(cell)] = true;
    }
    // Only covered cells get figures. A covered cell that Deduce left open and that lies in no
    // remaining constraint joins outside_; group cells are filled in later.
    for (std::size_t i = 0; i < board_.cells.size(); ++i) {
      if (board_.cells[i] != VisibleBoard::kCovered) continue;
      const Fate f = known.fate[i];
      if (f == Fate::Safe) odds_[i] = {CellOdds::Kind::Safe, 0};
      if (f == Fate::Mine) odds_[i] = {CellOdds::Kind::Mine, 1};
      if (f == Fate::Open && !constrained[i]) outside_.push_back(static_cast<int>(i));
    }
    minesLeft_ = board_.MTot - known.knownMines;
    groups_ = FormGroups(known.left, board_.cells.size());
    bool allCounted = true;
    // next receives only this analysis's counted groups and then replaces the cache, so groups
    // gone from the board are dropped.
    OddsCache next;
    for (BoardGroup& g : groups_) {
      Count(g, next);
      allCounted = allCounted && g.counted;
      if (!g.counted) continue;
      const Weights& layouts = g.counted->Layouts();
      // lo and hi are the smallest and largest totals that have any layout. For example, layouts
      // [0,3,0,0] give lo = hi = 1.
      for (int k = 0; k < static_cast<int>(layouts.size()); ++k) {
        if (layouts[static_cast<std::size_t>(k)] > 0) {
          if (g.hi < 0) g.lo = k;
          g.hi = k;
        }
      }
      // A counted group with no layout means the numbers contradict each other. The cache is left
      // as it was.
      if (g.hi < 0) return AllUnknown();
    }
    if (cache_) *cache_ = std::move(next);
    if (allCounted ? !Combine() : !LocalOnly()) return AllUnknown();
    return std::move(odds_);
  }

 private:
  // Takes the group's count from the last analysis where it is unchanged.
  void Count(BoardGroup& g, OddsCache& next) {
    // A group that ran past its budget is never stored, so it is counted again by every analysis.
    std::string key = cache_ ? GroupKey(g) : std::string();
    if (cache_) {
      const auto found = cache_->groups.find(key);
      if (found != cache_->groups.end()) g.counted = found->second;
    }
    if (!g.counted) {
      auto count = std::make_shared<GroupCount>();
      if (count->Count(g.group, budget_)) g.counted = std::move(count);
    }
    if (cache_ && g.counted) next.groups.emplace(std::move(key), g.counted);
  }

  std::vector<CellOdds> AllUnknown() {
    for (std::size_t i = 0; i < board_.cells.size(); ++i) {
      odds_[i] = board_.cells[i] == VisibleBoard::kCovered ? CellOdds{CellOdds::Kind::Unknown, 0} : CellOdds{};
    }
    return std::move(odds_);
  }

  // The whole board: each group weighted by what the other groups and the
  // cells away from the numbers allow for the rest of the mines.
  bool Combine() {
    // base sums each group's smallest total. A group with a single possible total adds only to
    // base. Every other group becomes a part with weights for lo..hi, scaled so the largest is 1;
    // width sums the spans.
    std::vector<int> varying;
    std::vector<Weights> parts;
    std::vector<Allowed> partsAllowed;
    int base = 0, width = 0;
    for (int gi = 0; gi < static_cast<int>(groups_.size()); ++gi) {
      const BoardGroup& g = groups_[static_cast<std::size_t>(gi)];
      base += g.lo;
      if (g.lo == g.hi) continue;
      varying.push_back(gi);
      width += g.hi - g.lo;
      const Weights& layouts = g.counted->Layouts();
      const long double top = *std::max_element(layouts.begin() + g.lo, layouts.begin() + g.hi + 1);
      Weights w;
      Allowed a;
      for (int k = g.lo; k <= g.hi; ++k) {
        w.push_back(layouts[static_cast<std::size_t>(k)] / top);
        a.push_back(layouts[static_cast<std::size_t>(k)] > 0);
      }
      parts.push_back(std::move(w));
      partsAllowed.push_back(std::move(a));
    }
    // The cells away from the numbers take the rest: q(t) = C(outside, rest - t).
    const int outside = static_cast<int>(outside_.size());
    // t counts the mines beyond base taken by the varying groups, leaving rest - t for the outside
    // cells in C(outside, rest - t) ways. Scaling in log space keeps the values in range: with
    // outside 10, rest 3 and width 2, 120, 45, 10 become 1, 0.375, 1/12.
    const int rest = minesLeft_ - base;
    Weights q(static_cast<std::size_t>(width + 1), 0.0L);
    Allowed qAllowed(q.size(), 0);
    long double top = -std::numeric_limits<long double>::infinity();
    for (int t = 0; t <= width; ++t) {
      if (rest - t >= 0 && rest - t <= outside) top = std::max(top, LogChoose(outside, rest - t));
    }
    for (int t = 0; t <= width; ++t) {
      if (rest - t < 0 || rest - t > outside) continue;
      q[static_cast<std::size_t>(t)] = std::exp(LogChoose(outside, rest - t) - top);
      qAllowed[static_cast<std::size_t>(t)] = 1;
    }
    // Possibility is solved separately in uint8_t, so certainty never rests on a tiny floating
    // weight.
    const LeaveOneOut<long double> weights(parts, q);
    const LeaveOneOut<std::uint8_t> allowed(partsAllowed, qAllowed);
    const Weights all = parts.empty() ? Weights{1.0L} : weights.All();
    const Allowed allAllowed = parts.empty() ? Allowed{1} : allowed.All();

    // The cells away from the numbers.
    long double total = 0, mines = 0;
    bool anyFits = false, someSafe = false, someMine = false;
    // Each total t allowed by both the groups and the outside cells adds weight all[t]·q[t] with
    // rest - t outside mines. The outside share is their weighted mean per cell.
    for (int t = 0; t <= width; ++t) {
      if (!allAllowed[static_cast<std::size_t>(t)] || !qAllowed[static_cast<std::size_t>(t)]) continue;
      anyFits = true;
      someMine = someMine || rest - t > 0;
      someSafe = someSafe || rest - t < outside;
      const long double w = all[static_cast<std::size_t>(t)] * q[static_cast<std::size_t>(t)];
      total += w;
      mines += w * (rest - t);
    }
    // No total fits, so the board is contradictory and Run reports every covered cell unknown.
    if (!anyFits) return false;
    if (outside > 0) {
      const double p = static_cast<double>(total > 0 ? mines / (total * outside) : 0);
      for (int cell : outside_) Set(cell, someMine, someSafe, p);
    }

    // v walks the varying groups in the order they were added to parts. Entry k - lo of
    // weights.Of(v) belongs to total k of group gi.
    int v = 0;
    for (int gi = 0; gi < static_cast<int>(groups_.size()); ++gi) {
      BoardGroup& g = groups_[static_cast<std::size_t>(gi)];
      Weights w(g.counted->Layouts().size(), 0.0L);
      Allowed a(w.size(), 0);
      if (g.lo == g.hi) {
        w[static_cast<std::size_t>(g.lo)] = 1;
        a[static_cast<std::size_t>(g.lo)] = 1;
      } else {
        for (int k = g.lo; k <= g.hi; ++k) {
          w[static_cast<std::size_t>(k)] = weights.Of(v)[static_cast<std::size_t>(k - g.lo)];
          a[static_cast<std::size_t>(k)] = allowed.Of(v)[static_cast<std::size_t>(k - g.lo)];
        }
        ++v;
      }
      SetGroup(g, &w, a);
    }
    return true;
  }

  // Some group ran past its budget, so the mine total ties every figure to an
  // unknown: keep only what holds for any number of mines in each group.
  bool LocalOnly() {
    // These cells' figures depend on the unknown spread of mines across an uncounted group, so
    // they are Unknown.
    for (int cell : outside_) odds_[static_cast<std::size_t>(cell)] = {CellOdds::Kind::Unknown, 0};
    for (BoardGroup& g : groups_) {
      if (!g.counted) {
        for (const auto& cells : g.boxCells) {
          for (int cell : cells) odds_[static_cast<std::size_t>(cell)] = {CellOdds::Kind::Unknown, 0};
        }
        continue;
      }
      // A group with a single total gets weight 1 there, which gives exact shares. Otherwise no
      // weights are passed and only certain cells are set.
      Allowed a(g.counted->Layouts().size(), 0);
      for (int k = g.lo; k <= g.hi; ++k) a[static_cast<std::size_t>(k)] = g.counted->Layouts()[static_cast<std::size_t>(k)] > 0;
      Weights w(a.size(), 0.0L);
      w[static_cast<std::size_t>(g.lo)] = 1;
      SetGroup(g, g.lo == g.hi ? &w : nullptr, a);
    }
    return true;
  }

  // Without weights, the figures are unknown unless certain.
  void SetGroup(const BoardGroup& g, const Weights* weights, const Allowed& allowed) {
    const auto fates = g.counted->PossibleFates(allowed);
    const auto share = weights ? g.counted->MineShare(*weights) : std::vector<long double>(fates.size(), 0.0L);
    for (std::size_t b = 0; b < g.boxCells.size(); ++b) {
      for (int cell : g.boxCells[b]) {
        // Without weights, a cell that could go either way gets no figure. A cell that can only be
        // safe, or only a mine, is still set.
        if (!weights && fates[b].mine && fates[b].safe) {
          odds_[static_cast<std::size_t>(cell)] = {CellOdds::Kind::Unknown, 0};
        } else {
          Set(cell, fates[b].mine, fates[b].safe, static_cast<double>(share[b]));
        }
      }
    }
  }

  // Possibility decides the kind first, so a certain cell gets exactly 0 or 1 and a tiny share
  // never marks a cell Safe.
  void Set(int cell, bool canBeMine, bool canBeSafe, double p) {
    CellOdds& o = odds_[static_cast<std::size_t>(cell)];
    if (!canBeMine) o = {CellOdds::Kind::Safe, 0};
    else if (!canBeSafe) o = {CellOdds::Kind::Mine, 1};
    else o = {CellOdds::Kind::Odds, p};
  }

  const VisibleBoard& board_;
  std::int64_t budget_;
  OddsCache* cache_;
  std::vector<CellOdds> odds_;
  std::vector<int> outside_;
  int minesLeft_ = 0;
  std::vector<BoardGroup> groups_;
};

}  // namespace

std::vector<CellOdds> AnalyseOdds(const VisibleBoard& board, std::int64_t groupBudget, OddsCache* cache) {
  return Analysis(board, groupBudget, cache).Run();
}

}  // namespace quillimer
