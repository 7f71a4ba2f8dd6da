// Mine probabilities against every layout on small boards, against exact big
// integers on medium ones, and for soundness over many played games.
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <functional>
#include <random>

#include "BoardBuilder.h"
#include "OddsReference.h"
#include "PresetBoards.h"
#include "model/CellStatus.h"
#include "solver/odds/ExactCompletion.h"
#include "solver/odds/MineOdds.h"
#include "solver/odds/VisibleBoard.h"

namespace quillimer {
namespace {

using reference::EnumeratedOdds;
using reference::PlayedGame;
using Kind = CellOdds::Kind;

int Covered(const VisibleBoard& board) {
  int n = 0;
  for (int i = 0; i < static_cast<int>(board.cells.size()); ++i) n += board.Covered(i);
  return n;
}

// Compares two results cell by cell; returns false at the first difference.
bool SameOdds(const std::vector<CellOdds>& got, const std::vector<CellOdds>& want, double tolerance) {
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (got[i].kind != want[i].kind) {
      ADD_FAILURE() << "cell " << i << ": kind " << int(got[i].kind) << ", expected " << int(want[i].kind);
      return false;
    }
    if (std::abs(got[i].mine - want[i].mine) > tolerance) {
      ADD_FAILURE() << "cell " << i << ": " << got[i].mine << ", expected " << want[i].mine;
      return false;
    }
  }
  return true;
}

// Positions of a game opened at random safe cells, handed to look at after
// each opening, while look returns true.
void PlayRandomly(PlayedGame& game, std::mt19937& random, const std::function<bool(const VisibleBoard&)>& look) {
  const int cells = static_cast<int>(game.Seen().cells.size());
  while (!game.Cleared()) {
    const int cell = std::uniform_int_distribution<int>(0, cells - 1)(random);
    if (game.Mine(cell) || !game.Seen().Covered(cell)) continue;
    game.Open(cell);
    if (!look(game.Seen())) return;
  }
}

TEST(MineOdds, MatchesEveryLayoutOnSmallBoards) {
  struct Size {
    int Xx, Yy, mines;
  };
  const Size sizes[] = {{8, 2, 3}, {8, 3, 5}, {8, 4, 6}, {9, 4, 9}, {8, 5, 4}};
  std::mt19937 random(13);
  int compared = 0;
  for (const Size& size : sizes) {
    for (int game = 0; game < 60; ++game) {
      PlayedGame played(size.Xx, size.Yy, size.mines, random);
      PlayRandomly(played, random, [&](const VisibleBoard& seen) {
        if (Covered(seen) > 14) return true;
        ++compared;
        return SameOdds(AnalyseOdds(seen), EnumeratedOdds(seen), 1e-9);
      });
      if (HasFailure()) return;
    }
  }
  EXPECT_GT(compared, 500);
}

// Hand-made boards where the numbers and the total cannot all hold.
TEST(MineOdds, NoLayoutFitsGivesUnknownEverywhere) {
  const auto k = VisibleBoard::kCovered;
  const std::vector<VisibleBoard> boards = {
      // a 2 with a single covered neighbour
      {8, 1, 1, {2, k, 0, 0, 0, 0, 0, 0}},
      // a 1 whose cell must be a mine, but no mine is on the board
      {8, 1, 0, {1, k, 0, 0, 0, 0, 0, 0}},
      // two mines forced, one in total
      {8, 1, 1, {1, k, 0, 0, 0, 0, k, 1}},
  };
  for (const VisibleBoard& board : boards) {
    const auto odds = AnalyseOdds(board);
    EXPECT_EQ(odds[1].kind, Kind::Unknown);
    EXPECT_EQ(odds[0].kind, Kind::Uncovered);
  }
}

TEST(MineOdds, FlagsAreNotTrusted) {
  // The flag on the left is wrong: the 1 shows the mine is on the right.
  auto field = testing::BuildBoard({"fo*.....", "oooooooo"});
  const auto odds = AnalyseOdds(SeeBoard(*field));
  EXPECT_EQ(odds[0].kind, Kind::Safe);
  EXPECT_EQ(odds[2].kind, Kind::Mine);
}

TEST(MineOdds, GroupPastItsBudgetLeavesOnlyWhatIsCertain) {
  // On the left the numbers decide both cells; on the right a coin toss.
  auto field = testing::BuildBoard({"*.ooooo.", "ooooooo*"});
  const VisibleBoard board = SeeBoard(*field);
  const auto exact = AnalyseOdds(board);
  ASSERT_EQ(exact[0].kind, Kind::Mine);
  ASSERT_EQ(exact[1].kind, Kind::Safe);
  ASSERT_EQ(exact[7].kind, Kind::Odds);
  ASSERT_DOUBLE_EQ(exact[7].mine, 0.5);
  const auto cut = AnalyseOdds(board, 0);
  for (int cell : {0, 1, 7, 15}) {
    const Kind want = exact[static_cast<std::size_t>(cell)].kind == Kind::Odds ? Kind::Unknown
                                                                              : exact[static_cast<std::size_t>(cell)].kind;
    EXPECT_EQ(cut[static_cast<std::size_t>(cell)].kind, want) << cell;
  }
}

// What a move leaves alone is taken from the last analysis; the figures are
// the same as from scratch.
TEST(MineOdds, KeptGroupsGiveTheSameFigures) {
  std::mt19937 random(7);
  OddsCache cache;
  int reused = 0;
  for (int game = 0; game < 30; ++game) {
    PlayedGame played(30, 16, 99, random);
    int looked = 0;
    PlayRandomly(played, random, [&](const VisibleBoard& seen) {
      const std::size_t kept = cache.groups.size();
      const auto cached = AnalyseOdds(seen, kGroupBudget, &cache);
      reused += kept > 0 && !cache.groups.empty();
      return SameOdds(cached, AnalyseOdds(seen), 0) && ++looked < 12;
    });
    if (HasFailure()) return;
  }
  EXPECT_GT(reused, 100);
}

// Exact probabilities with big integers: the layouts of the cells next to
// numbers, listed one by one, each weighted by the ways to lay the rest of
// the mines on the other covered cells.
std::vector<CellOdds> BigIntegerOdds(const VisibleBoard& board) {
  using boost::multiprecision::cpp_int;
  const int count = static_cast<int>(board.cells.size());
  std::vector<int> edge, numbers;
  std::vector<bool> onEdge(static_cast<std::size_t>(count), false);
  int outside = 0;
  for (int i = 0; i < count; ++i) {
    if (board.cells[static_cast<std::size_t>(i)] >= 0) numbers.push_back(i);
  }
  for (int n : numbers) board.ForNeighbours(n, [&](int k) { onEdge[static_cast<std::size_t>(k)] = board.Covered(k); });
  for (int i = 0; i < count; ++i) {
    if (onEdge[static_cast<std::size_t>(i)]) edge.push_back(i);
    else outside += board.Covered(i);
  }
  const int e = static_cast<int>(edge.size());
  std::vector<std::vector<std::uint64_t>> mineAt(static_cast<std::size_t>(e), std::vector<std::uint64_t>(e + 1, 0));
  std::vector<std::uint64_t> total(static_cast<std::size_t>(e + 1), 0);
  std::vector<int> state(static_cast<std::size_t>(count), 0);  // 1 mine, 2 safe, 0 not yet
  auto fits = [&](int number, bool complete) {
    int mines = 0, open = 0;
    board.ForNeighbours(number, [&](int k) {
      if (!board.Covered(k)) return;
      mines += state[static_cast<std::size_t>(k)] == 1;
      open += state[static_cast<std::size_t>(k)] == 0;
    });
    const int want = board.cells[static_cast<std::size_t>(number)];
    return complete ? mines == want : mines <= want && mines + open >= want;
  };
  std::function<void(int, int)> lay = [&](int j, int mines) {
    for (int n : numbers) {
      if (!fits(n, j == e)) return;
    }
    if (j == e) {
      ++total[static_cast<std::size_t>(mines)];
      for (int c = 0; c < e; ++c) mineAt[static_cast<std::size_t>(c)][static_cast<std::size_t>(mines)] += state[static_cast<std::size_t>(edge[static_cast<std::size_t>(c)])] == 1;
      return;
    }
    for (int v : {1, 2}) {
      state[static_cast<std::size_t>(edge[static_cast<std::size_t>(j)])] = v;
      lay(j + 1, mines + (v == 1));
    }
    state[static_cast<std::size_t>(edge[static_cast<std::size_t>(j)])] = 0;
  };
  lay(0, 0);
  auto choose = [](int n, int k) -> cpp_int {
    if (k < 0 || k > n) return 0;
    cpp_int c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
  };
  cpp_int all = 0, outsideMines = 0;
  std::vector<cpp_int> cellMines(static_cast<std::size_t>(e), 0);
  for (int k = 0; k <= e; ++k) {
    const int rest = board.MTot - k;
    const cpp_int ways = choose(outside, rest) * total[static_cast<std::size_t>(k)];
    all += ways;
    outsideMines += ways * rest;
    for (int c = 0; c < e; ++c) cellMines[static_cast<std::size_t>(c)] += choose(outside, rest) * mineAt[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)];
  }
  auto odds = [&](const cpp_int& mines, const cpp_int& of) -> CellOdds {
    if (mines == 0) return {Kind::Safe, 0};
    if (mines == of) return {Kind::Mine, 1};
    const cpp_int scaled = mines * cpp_int(1'000'000'000'000'000'000ULL) / of;
    return {Kind::Odds, static_cast<double>(scaled) / 1e18};
  };
  std::vector<CellOdds> result(static_cast<std::size_t>(count));
  for (int c = 0; c < e; ++c) result[static_cast<std::size_t>(edge[static_cast<std::size_t>(c)])] = odds(cellMines[static_cast<std::size_t>(c)], all);
  for (int i = 0; i < count; ++i) {
    if (board.Covered(i) && !onEdge[static_cast<std::size_t>(i)]) result[static_cast<std::size_t>(i)] = odds(outsideMines, all * outside);
  }
  return result;
}

TEST(MineOdds, MatchesBigIntegerCountsOnMediumBoards) {
  struct Size {
    int Xx, Yy, mines;
  };
  const Size sizes[] = {{16, 16, 40}, {30, 16, 99}};
  std::mt19937 random(1313);
  int compared = 0;
  for (const Size& size : sizes) {
    for (int game = 0; game < 40; ++game) {
      PlayedGame played(size.Xx, size.Yy, size.mines, random);
      int looked = 0;
      PlayRandomly(played, random, [&](const VisibleBoard& seen) {
        if (++looked > 4) return false;
        int edge = 0;
        for (int i = 0; i < static_cast<int>(seen.cells.size()); ++i) {
          bool near = false;
          seen.ForNeighbours(i, [&](int k) { near = near || seen.cells[static_cast<std::size_t>(k)] >= 0; });
          edge += seen.Covered(i) && near;
        }
        if (edge > 22) return true;
        ++compared;
        return SameOdds(AnalyseOdds(seen), BigIntegerOdds(seen), 1e-9);
      });
      if (HasFailure()) return;
    }
  }
  EXPECT_GT(compared, 100) << compared;
}

// Games played by the figures: every certainly safe cell opened, else the
// least likely mine. No certain figure may be wrong, and the figures add up
// to the mines on the board.
TEST(MineOdds, SoundOverManyPlayedGames) {
  struct Size {
    int Xx, Yy, mines, games;
  };
  const Size sizes[] = {{9, 9, 10, 1500}, {16, 16, 40, 600}, {30, 16, 99, 150}};
  std::mt19937 random(131313);
  for (const Size& size : sizes) {
    for (int game = 0; game < size.games; ++game) {
      PlayedGame played(size.Xx, size.Yy, size.mines, random);
      const int cells = size.Xx * size.Yy;
      played.Open(std::uniform_int_distribution<int>(0, cells - 1)(random));
      while (!played.Lost() && !played.Cleared()) {
        const auto odds = AnalyseOdds(played.Seen());
        double sum = 0;
        int safest = -1;
        std::vector<int> safe;
        for (int i = 0; i < cells; ++i) {
          const CellOdds& o = odds[static_cast<std::size_t>(i)];
          ASSERT_NE(o.kind, Kind::Unknown);
          if (o.kind == Kind::Uncovered) continue;
          sum += o.mine;
          ASSERT_FALSE(o.kind == Kind::Safe && played.Mine(i)) << "game " << game << " cell " << i;
          ASSERT_FALSE(o.kind == Kind::Mine && !played.Mine(i)) << "game " << game << " cell " << i;
          if (o.kind == Kind::Safe) safe.push_back(i);
          if (o.kind != Kind::Mine && (safest < 0 || o.mine < odds[static_cast<std::size_t>(safest)].mine)) safest = i;
        }
        ASSERT_NEAR(sum, size.mines, 1e-6);
        if (safe.empty()) safe.push_back(safest);
        for (int i : safe) played.Open(i);
      }
    }
  }
}

// The exact completion on boards of the smaller levels: it never opens a
// mine, every flag it sets is on a mine, and it stops only where the figures
// prove nothing more.
TEST(AutoExact, PlaysOnlyWhatIsCertain) {
  for (int level = 0; level < 3; ++level) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
      auto field = reference::OpenedRandomBoard(reference::kLevels[static_cast<std::size_t>(level)], seed);
      AutoExact(*field);
      SCOPED_TRACE(testing::Picture(*field));
      ASSERT_NE(field->FldStatus(), GameStatus::Lost);
      int flagged = 0;
      for (int i = 0; i < field->CellCount(); ++i) {
        const cCell& cell = *field->Cell(i);
        if (cell.Status() == CellStatus::Flagged) {
          ASSERT_TRUE(cell.Mine());
          ++flagged;
        }
      }
      EXPECT_EQ(field->MCnt(), field->MTot() - flagged);
      if (field->FldStatus() == GameStatus::Won) continue;
      for (const CellOdds& o : AnalyseOdds(SeeBoard(*field))) {
        ASSERT_TRUE(o.kind == Kind::Uncovered || o.kind == Kind::Odds || (o.kind == Kind::Mine && o.mine == 1));
      }
    }
  }
}

TEST(AutoExact, LeavesTheFlagsItFinds) {
  // The player's flag on the left is wrong; the cell is certainly safe, but
  // the flag stays, and so the game is not won.
  auto field = testing::BuildBoard({"fo*.....", "oooooooo"});
  AutoExact(*field);
  EXPECT_EQ(testing::Picture(*field), "F1F1....\n.111....\n");
  EXPECT_EQ(field->MCnt(), -1);
  EXPECT_NE(field->FldStatus(), GameStatus::Won);
}

}  // namespace
}  // namespace quillimer
