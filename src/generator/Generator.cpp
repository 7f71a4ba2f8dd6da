#include "generator/Generator.h"

#include <algorithm>

#include "generator/Draw.h"
#include "generator/PairSolver.h"
#include "generator/Verify.h"

namespace quillimer {
namespace {

// Up to this many cells a fresh random layout is cheap enough to simply try
// again when the solver gets stuck; the boards found that way are exactly
// uniform among those that can be won. Larger boards are mended in place.
constexpr int kRejectionCells = 300;
constexpr int kRejectionAttempts = 400;
// The search gives up after this many mended layouts, fresh solves of one
// layout or mine moves; a move costs about as much as solving a few dozen
// cells, a fresh solve as much as solving the board.
constexpr int kAttempts = 8;
constexpr int kSolvesPerAttempt = 16;
constexpr int kMovesPerCell = 2;
constexpr int kMovesAtLeast = 4000;
// How often the search reports its progress, in mine moves.
constexpr int kProgressEvery = 32;
// Random tries for a far-away cell before any cell will do.
constexpr int kFarTries = 24;

MineMap ToMap(const PairSolver& solver) {
  MineMap map{solver.Xx(), solver.Yy(), std::vector<bool>(static_cast<std::size_t>(solver.CellCount()))};
  for (int i = 0; i < solver.CellCount(); ++i) map.Mines[static_cast<std::size_t>(i)] = solver.Mine(i);
  return map;
}

std::vector<std::uint8_t> ToBytes(const MineMap& map) {
  return std::vector<std::uint8_t>(map.Mines.begin(), map.Mines.end());
}

// Changes the layout where the solver is stuck, keeping the number of mines.
class Mender {
 public:
  Mender(PairSolver& solver, std::mt19937& random, const std::vector<int>& zone)
      : solver_(solver), random_(random), inZone_(static_cast<std::size_t>(solver.CellCount())) {
    for (int index : zone) inZone_[static_cast<std::size_t>(index)] = 1;
  }

  // One change; false when none could be made.
  bool Mend() {
    const int p = solver_.StuckNumber(random_);
    if (p >= 0) {
      std::vector<int> around;
      int mines = 0;
      solver_.ForNeighbours(p, [&](int j) {
        if (solver_.State(j) != PairSolver::Known::Unknown) return;
        around.push_back(j);
        mines += solver_.Mine(j);
      });
      // A stuck number has both mines and safe cells among its unknown
      // neighbours. Clearing them all or filling them all lets its pairs
      // prove them. Clearing moves the mines out, filling brings mines in;
      // choosing clear with the share of safe cells makes the two flows
      // equal on average, so the region still to solve keeps its density.
      const int size = static_cast<int>(around.size());
      const bool clear = Draw(random_, size) < size - mines;
      if (clear ? Clear(around) : Fill(around)) return true;
      if (clear ? Fill(around) : Clear(around)) return true;
    }
    return Loosen();
  }

 private:
  // Moves the mines among around out, or mines from elsewhere onto the
  // free cells among around. False when nothing moved.
  bool Clear(const std::vector<int>& around) { return Exchange(around, true, solver_.UnknownSafe()); }
  bool Fill(const std::vector<int>& around) { return Exchange(around, false, solver_.UnknownMines()); }

  bool Exchange(const std::vector<int>& around, bool mined, const IndexSet& elsewhere) {
    bool moved = false;
    for (int c : around) {
      // A flood after an earlier move may have opened cells of around.
      if (solver_.Mine(c) != mined || solver_.State(c) != PairSolver::Known::Unknown) continue;
      const int other = PickOutside(elsewhere, around);
      if (other < 0) break;
      if (mined) solver_.MoveMine(c, other);
      else solver_.MoveMine(other, c);
      moved = true;
    }
    return moved;
  }

  // A member of set outside around, preferably one no opened cell touches
  // (moving it changes no number in sight); -1 when there is none.
  int PickOutside(const IndexSet& set, const std::vector<int>& around) {
    const auto outside = [&](int c) { return std::find(around.begin(), around.end(), c) == around.end(); };
    for (int tries = 0; tries < kFarTries && set.Size() > 0; ++tries) {
      const int c = set.At(Draw(random_, set.Size()));
      if (outside(c) && !solver_.NextToOpened(c)) return c;
    }
    for (int k = 0; k < set.Size(); ++k) {
      if (outside(set.At(k))) return set.At(k);
    }
    return -1;
  }

  // Where no stuck number can be mended (a pocket walled in by mines, a
  // number without a partner): move a mine at or beside an unknown cell to a
  // safe cell away from it, known or not.
  bool Loosen() {
    const int unknown = solver_.UnknownCount();
    for (int tries = 0; tries < kFarTries && unknown > 0; ++tries) {
      const int pick = Draw(random_, unknown);
      const int mines = solver_.UnknownMines().Size();
      const int c = pick < mines ? solver_.UnknownMines().At(pick) : solver_.UnknownSafe().At(pick - mines);
      std::vector<int> mined;
      if (solver_.Mine(c)) mined.push_back(c);
      solver_.ForNeighbours(c, [&](int j) {
        if (solver_.Mine(j)) mined.push_back(j);
      });
      if (mined.empty()) continue;
      const int to = SafeAwayFrom(c);
      if (to < 0) return false;
      solver_.MoveMine(mined[static_cast<std::size_t>(Draw(random_, static_cast<int>(mined.size())))], to);
      return true;
    }
    return false;
  }

  int SafeAwayFrom(int c) {
    const int xx = solver_.Xx();
    const auto away = [&](int d) {
      return !solver_.Mine(d) && !inZone_[static_cast<std::size_t>(d)] &&
             (std::abs(d % xx - c % xx) > 1 || std::abs(d / xx - c / xx) > 1);
    };
    const IndexSet& safe = solver_.UnknownSafe();
    for (int tries = 0; tries < kFarTries && safe.Size() > 0; ++tries) {
      const int d = safe.At(Draw(random_, safe.Size()));
      if (away(d)) return d;
    }
    for (int tries = 0; tries < kFarTries; ++tries) {
      const int d = Draw(random_, solver_.CellCount());
      if (away(d)) return d;
    }
    for (int d = 0; d < solver_.CellCount(); ++d) {
      if (away(d)) return d;
    }
    return -1;
  }

  PairSolver& solver_;
  std::mt19937& random_;
  std::vector<std::uint8_t> inZone_;
};

}  // namespace

MineMap RandomMineMap(int Xx, int Yy, int mines, const std::vector<int>& free, std::mt19937& random) {
  const int count = Xx * Yy;
  std::vector<std::uint8_t> blocked(static_cast<std::size_t>(count));
  for (int index : free) blocked[static_cast<std::size_t>(index)] = 1;
  std::vector<int> pool;
  for (int i = 0; i < count; ++i) {
    if (!blocked[static_cast<std::size_t>(i)]) pool.push_back(i);
  }
  MineMap map{Xx, Yy, std::vector<bool>(static_cast<std::size_t>(count))};
  const int size = static_cast<int>(pool.size());
  for (int k = 0; k < mines && k < size; ++k) {
    std::swap(pool[static_cast<std::size_t>(k)], pool[static_cast<std::size_t>(k + Draw(random, size - k))]);
    map.Mines[static_cast<std::size_t>(pool[static_cast<std::size_t>(k)])] = true;
  }
  return map;
}

std::vector<int> StartZone(int Xx, int Yy, int start) {
  std::vector<int> zone;
  const int x = start % Xx, y = start / Xx;
  for (int ny = std::max(0, y - 1); ny <= std::min(Yy - 1, y + 1); ++ny) {
    for (int nx = std::max(0, x - 1); nx <= std::min(Xx - 1, x + 1); ++nx) zone.push_back(ny * Xx + nx);
  }
  return zone;
}

int NoGuessMineLimit(int Xx, int Yy, int start) {
  return Xx * Yy - static_cast<int>(StartZone(Xx, Yy, start).size());
}

NoGuessBoard NoGuessMineMap(int Xx, int Yy, int mines, int start, std::mt19937& random,
                            const SearchProgress& progress) {
  const int count = Xx * Yy;
  const std::vector<int> zone = StartZone(Xx, Yy, start);
  const bool small = count <= kRejectionCells;
  const int attempts = small ? kRejectionAttempts + kAttempts : kAttempts;
  int movesLeft = std::max(kMovesAtLeast, kMovesPerCell * count);
  PairSolver solver(Xx, Yy);
  const auto keepGoing = [&] {
    return !progress || progress(1.0 - static_cast<double>(solver.UnknownCount()) / count);
  };
  for (int attempt = 0; attempt < attempts; ++attempt) {
    solver.Lay(ToBytes(RandomMineMap(Xx, Yy, mines, zone, random)));
    solver.Restart(start);
    if (!keepGoing()) return {Search::Cancelled, {}};
    const bool mend = !small || attempt >= kRejectionAttempts;
    Mender mender(solver, random, zone);
    bool fresh = true;
    int solves = 1;
    for (int moves = 1;; ++moves) {
      if (solver.Solved()) {
        // What was proved before a move may not follow from the new numbers.
        if (!fresh) {
          if (++solves > kSolvesPerAttempt) break;
          solver.Restart(start);
          fresh = true;
          continue;
        }
        MineMap map = ToMap(solver);
        if (WinsFromStart(map, start)) return {Search::Found, std::move(map)};
        break;
      }
      if (!mend || !mender.Mend()) break;
      if (--movesLeft < 0) return {Search::NotFound, {}};
      fresh = false;
      solver.Solve();
      if (moves % kProgressEvery == 0 && !keepGoing()) return {Search::Cancelled, {}};
    }
  }
  return {Search::NotFound, {}};
}

}  // namespace quillimer
