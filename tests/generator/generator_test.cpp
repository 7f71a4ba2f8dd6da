#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "BoardBuilder.h"
#include "generator/Generator.h"
#include "generator/Verify.h"

namespace quillimer {
namespace {

struct Board {
  int Xx, Yy, mines;
  int startX, startY;
  int seeds;
};

int Mines(const MineMap& map) { return static_cast<int>(std::count(map.Mines.begin(), map.Mines.end(), true)); }

// Every board handed out is won from its start by the game itself, holds
// exactly the mines asked for and keeps the start zone free: small boards
// (found by trying again), large ones (mended), starts in corners and on
// edges, one-row boards, dense boards.
TEST(NoGuessMineMap, EveryBoardIsWonByTheGamesAdvancedCompletion) {
  const Board boards[] = {
      {9, 9, 10, 4, 4, 60},     {16, 16, 40, 8, 8, 40},   {30, 16, 99, 15, 8, 40}, {30, 30, 180, 15, 15, 10},
      {45, 30, 270, 22, 15, 5}, {68, 44, 600, 34, 22, 3}, {128, 83, 2124, 64, 41, 1},
      {255, 166, 8466, 127, 83, 1}, {30, 16, 99, 0, 0, 20}, {30, 16, 99, 29, 15, 20},
      {30, 16, 99, 29, 7, 20},  {40, 3, 8, 20, 1, 20},    {8, 8, 20, 4, 4, 20},    {30, 16, 140, 15, 8, 10},
      {9, 9, 0, 4, 4, 2},
  };
  for (const Board& board : boards) {
    for (int seed = 0; seed < board.seeds; ++seed) {
      SCOPED_TRACE(::testing::Message() << board.Xx << " x " << board.Yy << " / " << board.mines << " from "
                                      << board.startX << "," << board.startY << " seed " << seed);
      std::mt19937 random(static_cast<std::uint32_t>(seed));
      const int start = board.startY * board.Xx + board.startX;
      const NoGuessBoard found = NoGuessMineMap(board.Xx, board.Yy, board.mines, start, random);
      ASSERT_EQ(found.outcome, Search::Found);
      ASSERT_EQ(found.map.Xx, board.Xx);
      ASSERT_EQ(found.map.Yy, board.Yy);
      EXPECT_EQ(Mines(found.map), board.mines);
      for (int cell : StartZone(board.Xx, board.Yy, start)) EXPECT_FALSE(found.map.Mines[static_cast<std::size_t>(cell)]);
      EXPECT_EQ(PlayedFromStart(found.map, start, testing::TestRandom())->FldStatus(), GameStatus::Won);
    }
  }
}

TEST(NoGuessMineMap, TheSameRandomStateGivesTheSameBoard) {
  const auto board = [](int Xx, int Yy, int mines, std::uint32_t seed) {
    std::mt19937 random(seed);
    return NoGuessMineMap(Xx, Yy, mines, (Yy / 2) * Xx + Xx / 2, random).map.Mines;
  };
  for (const auto& [Xx, Yy, mines] : {std::tuple{30, 16, 99}, std::tuple{68, 44, 600}}) {
    EXPECT_EQ(board(Xx, Yy, mines, 5), board(Xx, Yy, mines, 5));
    EXPECT_NE(board(Xx, Yy, mines, 5), board(Xx, Yy, mines, 6));
  }
}

// Boards no logic can win: the search ends, says so and hands out nothing.
TEST(NoGuessMineMap, ReportsWhenNoBoardIsFound) {
  struct Impossible {
    int Xx, Yy, mines, start;
  };
  // On one row a mine's number has no second number beside the mine to pair
  // with. 9 x 9 full but for the start zone: the outer mines touch no opened
  // cell.
  for (const Impossible& c : {Impossible{8, 1, 5, 4}, Impossible{20, 1, 1, 10}, Impossible{9, 9, 72, 40},
                              Impossible{30, 16, 300, 248}}) {
    SCOPED_TRACE(::testing::Message() << c.Xx << " x " << c.Yy << " / " << c.mines);
    std::mt19937 random(1);
    const NoGuessBoard found = NoGuessMineMap(c.Xx, c.Yy, c.mines, c.start, random);
    EXPECT_EQ(found.outcome, Search::NotFound);
    EXPECT_TRUE(found.map.Mines.empty());
  }
}

TEST(NoGuessMineMap, StopsWhenTheProgressSaysSo) {
  std::mt19937 random(1);
  int calls = 0;
  const NoGuessBoard found = NoGuessMineMap(255, 166, 8466, 83 * 255 + 127, random, [&](double settled) {
    EXPECT_GE(settled, 0.0);
    EXPECT_LE(settled, 1.0);
    return ++calls < 2;
  });
  EXPECT_EQ(found.outcome, Search::Cancelled);
  EXPECT_EQ(calls, 2);
}

TEST(RandomMineMap, LaysExactlyTheMinesAskedForOutsideTheFreeCells) {
  std::mt19937 random(3);
  const std::vector<int> zone = StartZone(8, 2, 0);
  EXPECT_EQ(zone, (std::vector<int>{0, 1, 8, 9}));
  for (int mines : {0, 5, 12}) {
    const MineMap map = RandomMineMap(8, 2, mines, zone, random);
    EXPECT_EQ(Mines(map), mines);
    for (int cell : zone) EXPECT_FALSE(map.Mines[static_cast<std::size_t>(cell)]);
  }
  EXPECT_EQ(Mines(RandomMineMap(8, 2, 16, {}, random)), 16);
}

TEST(NoGuessMineLimit, LeavesTheStartZoneFree) {
  EXPECT_EQ(NoGuessMineLimit(30, 16, 8 * 30 + 15), 480 - 9);
  EXPECT_EQ(NoGuessMineLimit(30, 16, 0), 480 - 4);
  EXPECT_EQ(NoGuessMineLimit(8, 1, 3), 8 - 3);
}

}  // namespace
}  // namespace quillimer
