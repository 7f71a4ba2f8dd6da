#include "solver/odds/Deduction.h"

#include <algorithm>
#include <deque>

namespace quillimer {
namespace {

class Deducer {
 public:
  explicit Deducer(const VisibleBoard& board) {
    const std::size_t count = board.cells.size();
    out_.fate.assign(count, Fate::Open);
    touching_.resize(count);
    for (int i = 0; i < static_cast<int>(count); ++i) {
      const signed char seen = board.cells[static_cast<std::size_t>(i)];
      if (seen == VisibleBoard::kExploded) ++out_.knownMines;
      if (seen < 0) continue;
      Constraint c{{}, seen};
      board.ForNeighbours(i, [&](int j) {
        const signed char n = board.cells[static_cast<std::size_t>(j)];
        if (n == VisibleBoard::kCovered) c.cells.push_back(j);
        if (n == VisibleBoard::kExploded) --c.mines;
      });
      if (c.cells.empty()) {
        if (c.mines != 0) out_.consistent = false;
        continue;
      }
      std::sort(c.cells.begin(), c.cells.end());
      const int id = static_cast<int>(constraints_.size());
      for (int cell : c.cells) touching_[static_cast<std::size_t>(cell)].push_back(id);
      constraints_.push_back(std::move(c));
    }
    queued_.assign(constraints_.size(), true);
    for (int id = 0; id < static_cast<int>(constraints_.size()); ++id) work_.push_back(id);
  }

  Deductions Run() {
    while (out_.consistent && !work_.empty()) {
      const int id = work_.front();
      work_.pop_front();
      queued_[static_cast<std::size_t>(id)] = false;
      Look(id);
    }
    for (Constraint& c : constraints_) {
      Tidy(c);
      if (!c.cells.empty()) out_.left.push_back(std::move(c));
    }
    return std::move(out_);
  }

 private:
  Constraint& At(int id) { return constraints_[static_cast<std::size_t>(id)]; }

  // Drops decided cells from c, taking decided mines off its count.
  void Tidy(Constraint& c) {
    std::erase_if(c.cells, [&](int cell) {
      const Fate f = out_.fate[static_cast<std::size_t>(cell)];
      if (f == Fate::Mine) --c.mines;
      return f != Fate::Open;
    });
    if (c.mines < 0 || c.mines > static_cast<int>(c.cells.size())) out_.consistent = false;
  }

  void Decide(int cell, Fate fate) {
    Fate& f = out_.fate[static_cast<std::size_t>(cell)];
    if (f != Fate::Open) {
      if (f != fate) out_.consistent = false;
      return;
    }
    f = fate;
    if (fate == Fate::Mine) ++out_.knownMines;
    for (int id : touching_[static_cast<std::size_t>(cell)]) {
      if (!queued_[static_cast<std::size_t>(id)]) {
        queued_[static_cast<std::size_t>(id)] = true;
        work_.push_back(id);
      }
    }
  }

  void DecideAll(const std::vector<int>& cells, Fate fate) {
    for (int cell : cells) Decide(cell, fate);
  }

  void Look(int id) {
    Constraint& c = At(id);
    Tidy(c);
    if (!out_.consistent || c.cells.empty()) return;
    if (c.mines == 0) return DecideAll(Constraint(c).cells, Fate::Safe);
    if (c.mines == static_cast<int>(c.cells.size())) return DecideAll(Constraint(c).cells, Fate::Mine);
    std::vector<int> partners;
    for (int cell : c.cells) {
      for (int other : touching_[static_cast<std::size_t>(cell)]) {
        if (other != id) partners.push_back(other);
      }
    }
    std::sort(partners.begin(), partners.end());
    partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
    for (int other : partners) {
      if (!out_.consistent) return;
      Tidy(At(other));
      Pair(At(id), At(other));
    }
  }

  // The shared cells hold between lo and hi mines; that bounds each side's
  // own cells.
  void Pair(const Constraint& a, const Constraint& b) {
    std::vector<int> onlyA, onlyB, shared;
    std::set_difference(a.cells.begin(), a.cells.end(), b.cells.begin(), b.cells.end(), std::back_inserter(onlyA));
    std::set_difference(b.cells.begin(), b.cells.end(), a.cells.begin(), a.cells.end(), std::back_inserter(onlyB));
    std::set_intersection(a.cells.begin(), a.cells.end(), b.cells.begin(), b.cells.end(), std::back_inserter(shared));
    if (shared.empty()) return;
    const int nA = static_cast<int>(onlyA.size()), nB = static_cast<int>(onlyB.size());
    const int nS = static_cast<int>(shared.size());
    const int lo = std::max({0, a.mines - nA, b.mines - nB});
    const int hi = std::min({nS, a.mines, b.mines});
    if (lo > hi) {
      out_.consistent = false;
      return;
    }
    const int aMines = a.mines, bMines = b.mines;
    if (nA > 0 && aMines - lo == 0) DecideAll(onlyA, Fate::Safe);
    if (nA > 0 && aMines - hi == nA) DecideAll(onlyA, Fate::Mine);
    if (nB > 0 && bMines - lo == 0) DecideAll(onlyB, Fate::Safe);
    if (nB > 0 && bMines - hi == nB) DecideAll(onlyB, Fate::Mine);
    if (hi == 0) DecideAll(shared, Fate::Safe);
    if (lo == nS) DecideAll(shared, Fate::Mine);
  }

  Deductions out_;
  std::vector<Constraint> constraints_;
  std::vector<std::vector<int>> touching_;  // per cell, the constraints it belongs to
  std::vector<bool> queued_;
  std::deque<int> work_;
};

}  // namespace

Deductions Deduce(const VisibleBoard& board) { return Deducer(board).Run(); }

}  // namespace quillimer
