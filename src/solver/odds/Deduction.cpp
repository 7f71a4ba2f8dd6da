/*
 * Turns the visible board into constraints and propagates them. The Deducer builds one Demand per
 * number with covered neighbours, plus a per-cell list of the demands touching it. It then drains
 * a work queue: each demand is tidied of decided cells and tested alone, or against every demand
 * sharing a cell with it. Each newly decided cell requeues its demands, and the run stops at the
 * first contradiction.
 */
#include "solver/odds/Deduction.h"

#include <algorithm>
#include <array>
#include <deque>

namespace quillimer {
namespace {

// A number touches at most eight cells, and a cell at most eight numbers:
// both live in fixed arrays, so the deductions allocate next to nothing.
struct Demand {
  std::array<int, 8> cells{};  // ascending
  int count = 0;
  int mines = 0;

  const int* begin() const { return cells.data(); }
  const int* end() const { return cells.data() + count; }
};

struct Touching {
  std::array<int, 8> demands{};
  int count = 0;
};

class Deducer {
 public:
  explicit Deducer(const VisibleBoard& board) {
    const std::size_t count = board.cells.size();
    out_.fate.assign(count, Fate::Open);
    touching_.resize(count);
    for (int i = 0; i < static_cast<int>(count); ++i) {
      const signed char seen = board.cells[static_cast<std::size_t>(i)];
      // Exploded cells count as known mines at once, and below they take one off each neighbouring
      // number's count.
      if (seen == VisibleBoard::kExploded) ++out_.knownMines;
      // Only values 0 and up are numbers; every other value makes no demand.
      if (seen < 0) continue;
      Demand d;
      d.mines = seen;
      // The neighbours come in ascending index order.
      board.ForNeighbours(i, [&](int j) {
        const signed char n = board.cells[static_cast<std::size_t>(j)];
        if (n == VisibleBoard::kCovered) d.cells[static_cast<std::size_t>(d.count++)] = j;
        if (n == VisibleBoard::kExploded) --d.mines;
      });
      // A number with no covered neighbour is consistent only if exploded cells met its count
      // exactly.
      if (d.count == 0) {
        if (d.mines != 0) out_.consistent = false;
        continue;
      }
      const int id = static_cast<int>(demands_.size());
      for (int cell : d) {
        Touching& t = touching_[static_cast<std::size_t>(cell)];
        t.demands[static_cast<std::size_t>(t.count++)] = id;
      }
      demands_.push_back(d);
    }
    queued_.assign(demands_.size(), true);
    for (int id = 0; id < static_cast<int>(demands_.size()); ++id) work_.push_back(id);
  }

  Deductions Run() {
    while (out_.consistent && !work_.empty()) {
      const int id = work_.front();
      work_.pop_front();
      queued_[static_cast<std::size_t>(id)] = false;
      Look(id);
    }
    // Demands that still have open cells after the queue stops become the remaining constraints.
    for (Demand& d : demands_) {
      Tidy(d);
      if (d.count > 0) out_.left.push_back(Constraint{std::vector<int>(d.begin(), d.end()), d.mines});
    }
    return std::move(out_);
  }

 private:
  Demand& At(int id) { return demands_[static_cast<std::size_t>(id)]; }

  // Drops decided cells from d, taking decided mines off its count.
  void Tidy(Demand& d) {
    int kept = 0;
    for (int k = 0; k < d.count; ++k) {
      const int cell = d.cells[static_cast<std::size_t>(k)];
      const Fate f = out_.fate[static_cast<std::size_t>(cell)];
      // A Mine cell lowers the count and a Safe one is simply dropped. Only Open cells are kept,
      // in their ascending order.
      if (f == Fate::Mine) --d.mines;
      if (f == Fate::Open) d.cells[static_cast<std::size_t>(kept++)] = cell;
    }
    d.count = kept;
    if (d.mines < 0 || d.mines > d.count) out_.consistent = false;
  }

  void Decide(int cell, Fate fate) {
    Fate& f = out_.fate[static_cast<std::size_t>(cell)];
    // Deciding an already decided cell does nothing when the fates agree, and is a contradiction
    // when they differ.
    if (f != Fate::Open) {
      if (f != fate) out_.consistent = false;
      return;
    }
    f = fate;
    if (fate == Fate::Mine) ++out_.knownMines;
    const Touching& t = touching_[static_cast<std::size_t>(cell)];
    for (int k = 0; k < t.count; ++k) {
      const int id = t.demands[static_cast<std::size_t>(k)];
      // queued_ keeps each demand at most once in the work list.
      if (!queued_[static_cast<std::size_t>(id)]) {
        queued_[static_cast<std::size_t>(id)] = true;
        work_.push_back(id);
      }
    }
  }

  // Decides the cells of d that are (inside true) or are not (inside false) in other.
  void DecidePart(const Demand& d, const Demand& other, bool inside, Fate fate) {
    for (int cell : d) {
      // binary_search relies on other's cells staying ascending, which Tidy preserves.
      if (std::binary_search(other.begin(), other.end(), cell) == inside) Decide(cell, fate);
    }
  }

  void Look(int id) {
    Demand& d = At(id);
    Tidy(d);
    if (!out_.consistent || d.count == 0) return;
    // Deciding changes fates and the work list only, never a demand.
    if (d.mines == 0 || d.mines == d.count) {
      const Fate fate = d.mines == 0 ? Fate::Safe : Fate::Mine;
      for (int cell : d) Decide(cell, fate);
      return;
    }
    // At most eight cells with eight demands each, so 64 partner slots suffice; the find keeps
    // each partner once.
    std::array<int, 64> partners{};
    int found = 0;
    for (int cell : d) {
      const Touching& t = touching_[static_cast<std::size_t>(cell)];
      for (int k = 0; k < t.count; ++k) {
        const int other = t.demands[static_cast<std::size_t>(k)];
        if (other != id && std::find(partners.begin(), partners.begin() + found, other) == partners.begin() + found) {
          partners[static_cast<std::size_t>(found++)] = other;
        }
      }
    }
    for (int k = 0; k < found && out_.consistent; ++k) {
      Demand& other = At(partners[static_cast<std::size_t>(k)]);
      // The partner is tidied first, so that Pair compares only cells still open on both sides.
      Tidy(other);
      Pair(d, other);
    }
  }

  // The shared cells hold between lo and hi mines; that bounds each side's
  // own cells.
  void Pair(const Demand& a, const Demand& b) {
    const int nS = static_cast<int>(
        std::count_if(a.begin(), a.end(), [&](int cell) { return std::binary_search(b.begin(), b.end(), cell); }));
    if (nS == 0) return;
    const int nA = a.count - nS, nB = b.count - nS;
    // Take a = {1,2,3} with 1 mine and b = {2,3,4,5} with 3. Shared is {2,3}, so nA = 1 and nB =
    // 2, giving lo = max(0, 0, 1) = 1 and hi = min(2, 1, 3) = 1. So a's own cell 1 is safe, and
    // b's own cells 4 and 5 are mines.
    const int lo = std::max({0, a.mines - nA, b.mines - nB});
    const int hi = std::min({nS, a.mines, b.mines});
    if (lo > hi) {
      out_.consistent = false;
      return;
    }
    if (nA > 0 && a.mines - lo == 0) DecidePart(a, b, false, Fate::Safe);
    if (nA > 0 && a.mines - hi == nA) DecidePart(a, b, false, Fate::Mine);
    if (nB > 0 && b.mines - lo == 0) DecidePart(b, a, false, Fate::Safe);
    if (nB > 0 && b.mines - hi == nB) DecidePart(b, a, false, Fate::Mine);
    // If no shared mine is possible, every shared cell is safe; if every shared cell must be
    // mined, they are all mines.
    if (hi == 0) DecidePart(a, b, true, Fate::Safe);
    if (lo == nS) DecidePart(a, b, true, Fate::Mine);
  }

  Deductions out_;
  std::vector<Demand> demands_;
  std::vector<Touching> touching_;  // per cell, the demands it belongs to
  std::vector<bool> queued_;
  std::deque<int> work_;
};

}  // namespace

Deductions Deduce(const VisibleBoard& board) { return Deducer(board).Run(); }

}  // namespace quillimer
