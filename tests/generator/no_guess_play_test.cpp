// Boards in no-guess play: the board waits for its first opening, the
// generator lays the mines around it, and the Compute menu's advanced
// completion wins from there, on every level.
#include <gtest/gtest.h>

#include <random>

#include "generator/Generator.h"
#include "model/MineLayer.h"
#include "model/cField.h"
#include "solver/cCompute.h"

namespace quillimer {
namespace {

// Searches on the spot, as the window does on its worker thread.
class SearchNow : public MineLayer {
 public:
  explicit SearchNow(std::uint32_t seed) : random_(seed) {}
  void LayMinesFor(cField& field, int start) override {
    const NoGuessBoard board = NoGuessMineMap(field.Xx(), field.Yy(), field.MTot(), start, random_);
    ASSERT_EQ(board.outcome, Search::Found);
    field.LayMines(board.map.Mines);
  }

 private:
  std::mt19937 random_;
};

struct Level {
  int Xx, Yy, mines, seeds;
};

TEST(NoGuessPlay, EveryLevelIsWonFromTheFirstClickByTheAdvancedCompletion) {
  const Level levels[] = {{9, 9, 10, 12},    {16, 16, 40, 8},    {30, 16, 99, 8},      {30, 30, 180, 4},
                          {45, 30, 270, 3},  {68, 44, 600, 2},   {128, 83, 2124, 1},   {255, 166, 8466, 1}};
  for (const Level& level : levels) {
    const int corner = 0, middle = (level.Yy / 2) * level.Xx + level.Xx / 2, edge = level.Xx * level.Yy - 2;
    for (const int start : {corner, middle, edge}) {
      for (int seed = 0; seed < level.seeds; ++seed) {
        SCOPED_TRACE(::testing::Message() << level.Xx << " x " << level.Yy << " from cell " << start << " seed " << seed);
        SearchNow layer(static_cast<std::uint32_t>(seed));
        Random random(static_cast<std::uint32_t>(seed));
        cField field(random);
        field.SetMineLayer(&layer);
        field.Setup(level.Xx, level.Yy, level.mines, DisplayMode::Normal, 0);
        field.OpenMove(start);
        ASSERT_FALSE(field.MinesPending());
        EXPECT_EQ(field.MTot(), level.mines);
        EXPECT_EQ(field.FldStatus(), GameStatus::Playing);
        cCompute solver;
        solver.Init(Job::AutoAdvanced, field);
        EXPECT_EQ(field.FldStatus(), GameStatus::Won);
      }
    }
  }
}

}  // namespace
}  // namespace quillimer
