// The generator's solver must prove exactly what the game's automatic
// advanced completion proves: stronger, and it would hand out boards that
// need a guess; weaker, and it would turn good boards away.
#include <gtest/gtest.h>

#include <random>

#include "BoardBuilder.h"
#include "generator/Generator.h"
#include "generator/Verify.h"
#include "generator/PairSolver.h"

namespace quillimer {
namespace {

int Differences(const PairSolver& solver, cField& field) {
  int differing = 0;
  for (int i = 0; i < field.CellCount(); ++i) {
    const int status = field.Cell(i)->Status();
    const PairSolver::Known known = solver.State(i);
    const bool same = (status == 0 && known == PairSolver::Known::Unknown) ||
                      (status == 1 && known == PairSolver::Known::Opened) ||
                      (status == 2 && known == PairSolver::Known::Flagged);
    differing += same ? 0 : 1;
  }
  return differing;
}

struct Size {
  int Xx, Yy, mines, count;
};

// Random boards, most of them stuck somewhere, so that the two must also
// agree on where they stop. The game's proofs depend on their order (a pair
// exists only while its shared cell is covered): a solver that plays proofs
// in another order ends elsewhere on some of these boards.
TEST(PairSolver, StopsWhereTheGamesAdvancedCompletionStops) {
  const Size sizes[] = {{9, 9, 10, 200}, {16, 16, 40, 100}, {30, 16, 99, 400}, {30, 16, 60, 100},
                        {8, 1, 2, 50},   {8, 5, 8, 200},    {68, 44, 450, 15}};
  for (const Size& size : sizes) {
    for (int seed = 0; seed < size.count; ++seed) {
      SCOPED_TRACE(::testing::Message() << size.Xx << " x " << size.Yy << " / " << size.mines << " seed " << seed);
      std::mt19937 random(static_cast<std::uint32_t>(seed));
      const int start = (size.Yy / 2) * size.Xx + size.Xx / 2;
      const MineMap map = RandomMineMap(size.Xx, size.Yy, size.mines, StartZone(size.Xx, size.Yy, start), random);
      PairSolver solver(size.Xx, size.Yy);
      solver.Lay(std::vector<std::uint8_t>(map.Mines.begin(), map.Mines.end()));
      solver.Restart(start);
      ASSERT_EQ(Differences(solver, *PlayedFromStart(map, start, testing::TestRandom())), 0);
    }
  }
}

// After mines move (numbers, flood and the unknown cells kept up to date by
// MoveMine), solving afresh still ends where the game ends on the new layout,
// and the unknown cells it counts are the ones it shows.
TEST(PairSolver, FollowsMovedMines) {
  for (int seed = 0; seed < 100; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(static_cast<std::uint32_t>(seed));
    const int start = 8 * 30 + 15;
    const MineMap map = RandomMineMap(30, 16, 80, StartZone(30, 16, start), random);
    PairSolver solver(30, 16);
    solver.Lay(std::vector<std::uint8_t>(map.Mines.begin(), map.Mines.end()));
    solver.Restart(start);
    for (int move = 0; move < 20 && solver.UnknownSafe().Size() > 0 && solver.UnknownMines().Size() > 0; ++move) {
      const int from = solver.UnknownMines().At(static_cast<int>(random() % solver.UnknownMines().Size()));
      const int to = solver.UnknownSafe().At(static_cast<int>(random() % solver.UnknownSafe().Size()));
      solver.MoveMine(from, to);
      solver.Solve();
    }
    int unknown = 0;
    for (int i = 0; i < 30 * 16; ++i) unknown += solver.State(i) == PairSolver::Known::Unknown;
    EXPECT_EQ(unknown, solver.UnknownCount());
    solver.Restart(start);
    const MineMap moved{30, 16, std::vector<bool>(solver.Mines().begin(), solver.Mines().end())};
    ASSERT_EQ(Differences(solver, *PlayedFromStart(moved, start, testing::TestRandom())), 0);
  }
}

}  // namespace
}  // namespace quillimer
