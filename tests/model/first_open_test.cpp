// A board that lays its mines at its first opening: what waits, what the
// answer opens, and what drops a request.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Fakes.h"
#include "model/CellStatus.h"
#include "model/MineLayer.h"
#include "model/cField.h"

namespace quillimer {
namespace {

using testing::FakeClockControl;
using testing::RecordingSurface;

constexpr int kXx = 9, kYy = 9, kMines = 10;

// Keeps the requests for the test to answer.
class RecordingLayer : public MineLayer {
 public:
  void LayMinesFor(cField& field, int start) override {
    EXPECT_FALSE(field.TakesInput());
    starts.push_back(start);
  }
  std::vector<int> starts;
};

// Answers at once, with every mine in the bottom row.
class BottomRowLayer : public MineLayer {
 public:
  void LayMinesFor(cField& field, int /*start*/) override {
    std::vector<bool> mines(static_cast<std::size_t>(field.CellCount()));
    std::fill(mines.end() - field.Xx(), mines.end(), true);
    field.LayMines(mines);
  }
};

std::vector<bool> MinesOf(cField& field) {
  std::vector<bool> mines;
  for (int i = 0; i < field.CellCount(); ++i) mines.push_back(field.Cell(i)->Mine());
  return mines;
}

struct Desk {
  explicit Desk(MineLayer* layer, std::uint32_t seed = 7) : random(seed), board(random) {
    board.Pic = &surface;
    board.Timer1 = &clock;
    board.SetMineLayer(layer);
    board.Setup(kXx, kYy, kMines, DisplayMode::Normal, 2);
  }
  static float At(int cell) { return static_cast<float>(cell * 225 + 112); }
  void Click(std::int16_t button, int index) {
    board.Pic_Mousedown(button, 0, At(index % kXx), At(index / kXx));
    board.Pic_MouseUp(button, 0, 0, 0);
  }

  Random random;
  cField board;
  RecordingSurface surface;
  FakeClockControl clock;
};

TEST(FirstOpen, TheFirstOpeningWaitsForTheLayersMinesAndThenPlays) {
  RecordingLayer layer;
  Desk desk(&layer);
  EXPECT_TRUE(desk.board.MinesPending());
  EXPECT_EQ(MinesOf(desk.board), std::vector<bool>(kXx * kYy));
  EXPECT_EQ(desk.board.MCnt(), kMines);

  desk.board.ToggleFlag(0);
  desk.Click(Button::Left, 40);
  EXPECT_EQ(layer.starts, std::vector<int>{40});
  EXPECT_EQ(desk.board.FldStatus(), GameStatus::Ready);
  EXPECT_FALSE(desk.board.ClockOn());
  EXPECT_EQ(desk.board.Cell(40)->Status(), CellStatus::Covered);

  // Meanwhile no move counts, whoever makes it, nor a release of buttons
  // that make no move.
  desk.board.OpenMove(80);
  desk.board.FlagMove(79);
  desk.board.ChordMove(78);
  desk.Click(Button::Middle, 77);
  EXPECT_FALSE(desk.board.TakesInput());
  EXPECT_EQ(layer.starts, std::vector<int>{40});
  for (const int cell : {77, 78, 79, 80}) EXPECT_EQ(desk.board.Cell(cell)->Status(), CellStatus::Covered);
  EXPECT_EQ(desk.board.FldStatus(), GameStatus::Ready);

  std::vector<bool> mines(kXx * kYy);
  mines[1] = mines[2] = true;
  desk.board.LayMines(mines);
  EXPECT_FALSE(desk.board.MinesPending());
  EXPECT_TRUE(desk.board.TakesInput());
  EXPECT_EQ(desk.board.MTot(), 2);
  EXPECT_EQ(desk.board.MCnt(), 1);  // the flag still stands
  EXPECT_EQ(desk.board.Cell(40)->Status(), CellStatus::Opened);
  EXPECT_EQ(desk.board.Cell(10)->Nr(), 2);
  EXPECT_EQ(desk.board.FldStatus(), GameStatus::Playing);
  EXPECT_TRUE(desk.board.ClockOn());

  // Answered once; later answers change nothing.
  desk.board.LayMines(std::vector<bool>(kXx * kYy, true));
  EXPECT_EQ(desk.board.MTot(), 2);
}

TEST(FirstOpen, MoreMinesThanCellsCountAsTheCellsWhileWaiting) {
  RecordingLayer layer;
  Desk desk(&layer);
  desk.board.Setup(kXx, kYy, 100, DisplayMode::Normal, 2);
  EXPECT_EQ(desk.board.MTot(), kXx * kYy);
  EXPECT_EQ(desk.board.MCnt(), kXx * kYy);
}

TEST(FirstOpen, AFlagIsAnOrdinaryMoveAndAnOpeningOnItAsksNothing) {
  RecordingLayer layer;
  Desk desk(&layer);
  desk.Click(Button::Right, 0);
  desk.board.OpenMove(0);
  EXPECT_TRUE(layer.starts.empty());
  EXPECT_EQ(desk.board.Cell(0)->Status(), CellStatus::Flagged);
  EXPECT_TRUE(desk.board.MinesPending());
}

TEST(FirstOpen, ALayerMayAnswerAtOnce) {
  BottomRowLayer layer;
  Desk desk(&layer);
  desk.Click(Button::Left, 0);
  EXPECT_EQ(desk.board.FldStatus(), GameStatus::Playing);
  EXPECT_EQ(desk.board.Cell(kXx * (kYy - 2))->Status(), CellStatus::Opened);  // the flood fill ran
  EXPECT_EQ(desk.board.MTot(), kXx);
}

// Without the layer's layout the board is exactly the one a board without a
// layer deals from the same random state: on edit mode, when the player takes
// an ordinary board instead, or when the layer was taken back.
TEST(FirstOpen, OrdinaryMinesAreTheBoardWithoutALayer) {
  Desk plain(nullptr);
  const std::vector<bool> ordinary = MinesOf(plain.board);
  ASSERT_EQ(std::count(ordinary.begin(), ordinary.end(), true), kMines);
  const int start = static_cast<int>(std::find(ordinary.begin(), ordinary.end(), false) - ordinary.begin());

  RecordingLayer layer;
  Desk edited(&layer);
  edited.board.SetEdit(true);
  EXPECT_FALSE(edited.board.MinesPending());
  EXPECT_EQ(MinesOf(edited.board), ordinary);
  EXPECT_EQ(edited.board.MCnt(), kMines);

  Desk agreed(&layer);
  agreed.Click(Button::Left, start);
  agreed.board.LayRandomMines();
  EXPECT_EQ(MinesOf(agreed.board), ordinary);
  EXPECT_NE(agreed.board.Cell(start)->Status(), CellStatus::Covered);

  Desk takenBack(&layer);
  takenBack.board.SetMineLayer(nullptr);
  takenBack.Click(Button::Left, start);
  EXPECT_EQ(MinesOf(takenBack.board), ordinary);
  EXPECT_NE(takenBack.board.Cell(start)->Status(), CellStatus::Covered);
}

// A new board dealt in edit mode gets its mines at once, for the player to
// see and change; it is the board a board without a layer deals.
TEST(FirstOpen, ANewBoardInEditModeIsDealtAtOnce) {
  Desk plain(nullptr);
  plain.board.SetEdit(true);
  plain.board.Reset();
  RecordingLayer layer;
  Desk edited(&layer);
  edited.board.SetEdit(true);
  edited.board.Reset();
  EXPECT_FALSE(edited.board.MinesPending());
  EXPECT_EQ(MinesOf(edited.board), MinesOf(plain.board));
}

// Whether the mines are still those Reset dealt: the window deals again only
// such a board when the mode changes, never one drawn by hand or loaded.
TEST(FirstOpen, AFreshDealEndsWithTheFirstHandMadeChange) {
  RecordingLayer layer;
  for (const bool pending : {false, true}) {
    SCOPED_TRACE(pending ? "waiting" : "laid");
    const auto fresh = [&](auto change) {
      Desk desk(pending ? &layer : nullptr);
      EXPECT_TRUE(desk.board.FreshDeal());
      change(desk);
      return desk.board.FreshDeal();
    };
    EXPECT_TRUE(fresh([](Desk& desk) { desk.board.SetEdit(true); }));
    EXPECT_FALSE(fresh([](Desk& desk) {
      desk.board.SetEdit(true);
      desk.Click(Button::Left, 3);
    }));
    EXPECT_FALSE(fresh([](Desk& desk) { desk.board.ClearMines(); }));
    EXPECT_FALSE(fresh([](Desk& desk) { desk.board.AddRandomMine(); }));
    EXPECT_FALSE(fresh([](Desk& desk) { desk.board.RedimCell(); }));
    EXPECT_FALSE(fresh([](Desk& desk) { desk.board.SetCell(0, std::make_shared<cCell>()); }));
  }
}

TEST(FirstOpen, ANewBoardOrEditModeDropsTheRequest) {
  RecordingLayer layer;
  for (const bool edit : {false, true}) {
    SCOPED_TRACE(edit ? "edit mode" : "new board");
    Desk desk(&layer);
    desk.Click(Button::Left, 40);
    if (edit) {
      desk.board.SetEdit(true);
    } else {
      desk.board.Reset();
    }
    EXPECT_TRUE(desk.board.TakesInput());
    EXPECT_EQ(desk.board.MinesPending(), !edit);
    const std::vector<bool> before = MinesOf(desk.board);
    desk.board.LayMines(std::vector<bool>(kXx * kYy, true));
    EXPECT_EQ(MinesOf(desk.board), before);
    EXPECT_EQ(desk.board.Cell(40)->Status(), CellStatus::Covered);
    EXPECT_EQ(desk.board.FldStatus(), GameStatus::Ready);
  }
}

}  // namespace
}  // namespace quillimer
