/*
 * Plays a layout as the advanced analysis would, proving cells only from an opened number paired
 * with a touching opened number. Lay fixes the mines and the numbers. Restart makes every cell
 * unknown, opens the start and calls Solve, which examines queued opened cells lowest index first
 * until the queue empties. Each open, flag or unknowing updates its neighbours' unknown counts and
 * queues the opened cells around it. Numbers whose pairs prove nothing gather in stuck_. MoveMine
 * changes the layout mid-solve and requeues what it touches, so a later Solve continues from the
 * new numbers.
 */
#include "generator/PairSolver.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "generator/Draw.h"

namespace quillimer {
namespace {

bool Touching(int a, int b, int Xx) {
  return std::abs(a % Xx - b % Xx) <= 1 && std::abs(a / Xx - b / Xx) <= 1;
}

}  // namespace

PairSolver::PairSolver(int Xx, int Yy)
    : Xx_(Xx),
      Yy_(Yy),
      mine_(Slot(Xx * Yy)),
      nr_(Slot(Xx * Yy)),
      state_(Slot(Xx * Yy), Known::Unknown),
      unknownMines_(Xx * Yy),
      unknownSafe_(Xx * Yy),
      unknownAround_(Slot(Xx * Yy)),
      queue_(Xx * Yy),
      stuck_(Xx * Yy) {}

// Only mines and numbers change here; states, sets and queue keep describing the last solve until
// Restart.
void PairSolver::Lay(std::vector<std::uint8_t> mines) {
  mine_ = std::move(mines);
  for (int i = 0; i < CellCount(); ++i) {
    int count = 0;
    ForNeighbours(i, [&](int j) { count += mine_[Slot(j)] != 0; });
    nr_[Slot(i)] = static_cast<std::uint8_t>(count);
  }
}

void PairSolver::Restart(int start) {
  unknownMines_.Clear();
  unknownSafe_.Clear();
  stuck_.Clear();
  queue_.Clear();
  for (int i = 0; i < CellCount(); ++i) {
    state_[Slot(i)] = Known::Unknown;
    (Mine(i) ? unknownMines_ : unknownSafe_).Insert(i);
    int around = 0;
    // Every neighbour starts unknown, so the count is all of them; Open then lowers these counts
    // through Settle.
    ForNeighbours(i, [&](int) { ++around; });
    unknownAround_[Slot(i)] = static_cast<std::uint8_t>(around);
  }
  Open(start);
  Solve();
}

void PairSolver::Solve() {
  for (int p = queue_.TakeLowest(); p >= 0; p = queue_.TakeLowest()) Examine(p);
}

PairSolver::Unknowns PairSolver::UnknownsOf(int index) const {
  Unknowns result;
  int flagged = 0;
  ForNeighbours(index, [&](int j) {
    const Known known = state_[Slot(j)];
    if (known == Known::Unknown) result.cells[result.count++] = j;
    flagged += known == Known::Flagged;
  });
  result.remaining = nr_[Slot(index)] - flagged;
  return result;
}

bool PairSolver::Examine(int p) {
  if (state_[Slot(p)] != Known::Opened) return false;
  const Unknowns own = UnknownsOf(p);
  if (own.count == 0) {
    stuck_.Erase(p);
    return false;
  }
  // The partners in the advanced analysis's order: the opened neighbours of
  // each unknown neighbour in turn, each once.
  int partners[64];
  int partnerCount = 0;
  for (int k = 0; k < own.count; ++k) {
    ForNeighbours(own.cells[k], [&](int q) {
      if (q == p || state_[Slot(q)] != Known::Opened) return;
      if (std::find(partners, partners + partnerCount, q) == partners + partnerCount) partners[partnerCount++] = q;
    });
  }
  for (int n = 0; n < partnerCount; ++n) {
    const int q = partners[n];
    // The shared cells are this cell's unknown neighbours that touch q.
    bool shared[8];
    int s = 0;
    for (int k = 0; k < own.count; ++k) {
      shared[k] = Touching(own.cells[k], q, Xx_);
      s += shared[k];
    }
    const Unknowns other = UnknownsOf(q);
    // a and b count the unknowns only p or only q touches, and r1 and r2 the mines each still
    // needs. Take a 1 whose two unknowns are both shared with a 2 over three unknowns: kmin =
    // max(0, 1, 1) = 1 and kmax = min(2, 1, 2) = 1. The 2's lone cell then has r2 - kmax = 1 = b
    // and is flagged.
    const int a = own.count - s, b = other.count - s;
    const int r1 = own.remaining, r2 = other.remaining;
    // k shared mines fit when both numbers can take the rest on their own cells.
    const int kmin = std::max({0, r1 - a, r2 - b});
    const int kmax = std::min({s, r1, r2});
    if (kmin > kmax) continue;
    int open[15], flag[15];
    int opens = 0, flags = 0;
    for (int k = 0; k < own.count; ++k) {
      const int c = own.cells[k];
      // Shared cells are safe when even the most shared mines is none, and mined when even the
      // fewest fills them. p's own cells are safe when the fewest shared mines already meet r1,
      // and mined when the most still leave a.
      const bool safe = shared[k] ? kmax == 0 : r1 - kmin == 0;
      const bool mined = shared[k] ? kmin == s : r1 - kmax == a;
      if (safe) open[opens++] = c;
      else if (mined) flag[flags++] = c;
    }
    for (int k = 0; k < other.count; ++k) {
      const int c = other.cells[k];
      // Unknown cells touching p were judged above as p's own; only q's cells away from p remain.
      if (Touching(c, p, Xx_)) continue;
      if (r2 - kmin == 0) open[opens++] = c;
      else if (r2 - kmax == b) flag[flags++] = c;
    }
    if (opens + flags == 0) continue;
    for (int k = 0; k < flags; ++k) Flag(flag[k]);
    for (int k = 0; k < opens; ++k) Open(open[k]);
    stuck_.Erase(p);
    return true;
  }
  if (partnerCount > 0) stuck_.Insert(p);
  return false;
}

bool PairSolver::HasPartner(int p, const Unknowns& own) const {
  for (int k = 0; k < own.count; ++k) {
    bool found = false;
    ForNeighbours(own.cells[k], [&](int q) { found = found || (q != p && state_[Slot(q)] == Known::Opened); });
    if (found) return true;
  }
  return false;
}

void PairSolver::Open(int index) {
  flood_.clear();
  flood_.push_back(index);
  while (!flood_.empty()) {
    const int c = flood_.back();
    flood_.pop_back();
    if (state_[Slot(c)] != Known::Unknown) continue;
    Settle(c, Known::Opened);
    unknownSafe_.Erase(c);
    Touch(c);
    if (nr_[Slot(c)] == 0) {
      ForNeighbours(c, [&](int j) {
        if (state_[Slot(j)] == Known::Unknown) flood_.push_back(j);
      });
    }
  }
}

void PairSolver::Flag(int index) {
  if (state_[Slot(index)] != Known::Unknown) return;
  Settle(index, Known::Flagged);
  unknownMines_.Erase(index);
  Touch(index);
}

void PairSolver::Unknow(int index) {
  if (state_[Slot(index)] == Known::Unknown) return;
  Settle(index, Known::Unknown);
  stuck_.Erase(index);
  (Mine(index) ? unknownMines_ : unknownSafe_).Insert(index);
  Touch(index);
}

void PairSolver::Settle(int index, Known known) {
  const int step = known == Known::Unknown ? 1 : -1;
  ForNeighbours(index, [&](int j) { unknownAround_[Slot(j)] = static_cast<std::uint8_t>(unknownAround_[Slot(j)] + step); });
  state_[Slot(index)] = known;
}

void PairSolver::Touch(int index) {
  const int x = index % Xx_, y = index / Xx_;
  // The reach goes past the neighbours because a change can give a new result to a pair whose
  // partner does not touch this cell.
  for (int qy = std::max(0, y - kReach); qy <= std::min(Yy_ - 1, y + kReach); ++qy) {
    for (int qx = std::max(0, x - kReach); qx <= std::min(Xx_ - 1, x + kReach); ++qx) {
      const int c = qy * Xx_ + qx;
      // A cell with nothing unknown around it proves nothing.
      if (state_[Slot(c)] == Known::Opened && unknownAround_[Slot(c)] > 0) queue_.Insert(c);
    }
  }
}

void PairSolver::MoveMine(int from, int to) {
  Unknow(from);
  Unknow(to);
  // Unknow filed from among the unknown mines and to among the safe by their old mine bits. These
  // four lines swap them to match the bits set next.
  unknownMines_.Erase(from);
  unknownSafe_.Insert(from);
  unknownSafe_.Erase(to);
  unknownMines_.Insert(to);
  mine_[Slot(from)] = 0;
  mine_[Slot(to)] = 1;
  ForNeighbours(from, [&](int j) { --nr_[Slot(j)]; });
  ForNeighbours(to, [&](int j) { ++nr_[Slot(j)]; });
  Touch(from);
  Touch(to);
  // Only from needs this: losing its mine lowers the numbers around it, while to only raises them.
  FloodZeros(from);
}

// An opened number that dropped to 0 would have flooded when it was opened.
void PairSolver::FloodZeros(int index) {
  ForNeighbours(index, [&](int j) {
    if (state_[Slot(j)] != Known::Opened || nr_[Slot(j)] != 0) return;
    ForNeighbours(j, [&](int c) { Open(c); });
  });
}

int PairSolver::StuckNumber(std::mt19937& random) {
  while (stuck_.Size() > 0) {
    const int p = stuck_.At(Draw(random, stuck_.Size()));
    // stuck_ can hold numbers since settled around or left without a partner. Those are dropped
    // until a usable one is drawn or the set is empty.
    const Unknowns own = state_[Slot(p)] == Known::Opened ? UnknownsOf(p) : Unknowns{};
    if (own.count > 0 && HasPartner(p, own)) return p;
    stuck_.Erase(p);
  }
  return -1;
}

bool PairSolver::NextToOpened(int index) const {
  bool found = false;
  ForNeighbours(index, [&](int j) { found = found || state_[Slot(j)] == Known::Opened; });
  return found;
}

}  // namespace quillimer
