#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <thread>

#include "ErrorMatchers.h"
#include "Fakes.h"
#include "model/CellStatus.h"
#include "model/Random.h"
#include "model/cField.h"

namespace quillimer {
namespace {

using testing::FakeClockControl;
using testing::RecordingListener;
using testing::RecordingSurface;

// A board wired to recording fakes, with a clock the test turns by hand.
class FieldTest : public ::testing::Test {
 protected:
  FieldTest() : field(random, GameClock([this] { return now; })) {
    field.Pic = &surface;
    field.Timer1 = &clock;
    field.SetListener(&listener);
  }

  float now = 1000;
  Random random{1};
  RecordingSurface surface;
  FakeClockControl clock;
  RecordingListener listener;
  cField field;
};

TEST_F(FieldTest, DimensionsOutsideTheBoardsLimitsAreIgnored) {
  field.SetXx(30);
  field.SetYy(16);
  for (const int bad : {7, 256, -1}) field.SetXx(bad);
  for (const int bad : {0, 167}) field.SetYy(bad);
  EXPECT_EQ(field.Xx(), 30);
  EXPECT_EQ(field.Yy(), 16);
  // Every assignment to Xx is announced, refused or not; Yy is silent.
  EXPECT_EQ(std::count(listener.events.begin(), listener.events.end(), "ChangeXx"), 4);
  EXPECT_EQ(listener.events.size(), 4u);

  field.SetXx(8);
  field.SetYy(1);
  field.SetXx(255);
  field.SetYy(166);
  EXPECT_EQ(field.Xx() * field.Yy(), 255 * 166);
}

TEST_F(FieldTest, SizeSetsTileEdgeAndOffsetAndResizesTheSurface) {
  field.SetXx(30);
  field.SetYy(16);
  const int expected[][2] = {{60, 0}, {120, 20}, {225, 40}, {465, 60}};
  for (int size = 0; size < 4; ++size) {
    listener.events.clear();
    field.SetSize(size);
    EXPECT_EQ(field.cDim(), expected[size][0]);
    EXPECT_EQ(field.cAdd(), expected[size][1]);
    EXPECT_EQ(surface.width, 30 * field.cDim());
    EXPECT_EQ(surface.height, 16 * field.cDim());
    EXPECT_EQ(listener.events, std::vector<std::string>{"ChangeSize"});
  }
  // An unchanged size leaves the surface alone.
  const int resizes = surface.resizes;
  field.SetSize(3);
  EXPECT_EQ(surface.resizes, resizes);
}

TEST_F(FieldTest, RefusedValuesRaiseTheirErrorsAndChangeNothing) {
  field.SetXx(30);
  field.SetYy(16);
  field.SetSize(2);
  field.SetMTot(10);
  listener.events.clear();

  EXPECT_CORE_ERROR(field.SetSize(4), 999, "error in size");
  EXPECT_CORE_ERROR(field.SetSize(-1), 999, "error in size");
  EXPECT_EQ(field.Size(), 2);
  EXPECT_EQ(field.cDim(), 225);
  EXPECT_TRUE(listener.events.empty());

  EXPECT_CORE_ERROR(field.SetMTot(-1), 101, "error in MTot");
  EXPECT_EQ(field.MTot(), 10);
  field.SetMTot(0);
  EXPECT_EQ(field.MTot(), 0);
}

TEST_F(FieldTest, CellsAreCreatedOnFirstAccessAndEndPastTheLastIndex) {
  // A new board has a single slot.
  EXPECT_NE(field.Cell(0), nullptr);
  EXPECT_EQ(field.Cell(1), nullptr);
  EXPECT_CORE_ERROR(field.Cell(-1), 9, "Subscript out of range");

  field.Setup(8, 2, 0, 0, 0);
  EXPECT_NE(field.Cell(15), nullptr);
  EXPECT_EQ(field.Cell(16), nullptr);

  auto replacement = std::make_shared<cCell>();
  field.SetCell(15, replacement);
  EXPECT_EQ(field.Cell(15), replacement.get());
  EXPECT_CORE_ERROR(field.SetCell(16, replacement), 900, "error in cell");
  EXPECT_CORE_ERROR(field.SetCell(-1, replacement), 900, "error in cell");
}

TEST_F(FieldTest, ResetBuildsAReadyRandomBoardWithConsistentNumbers) {
  field.Setup(30, 16, 99, 0, 2);

  int mines = 0;
  std::vector<int> unmined;
  for (int i = 0; i < 480; ++i) {
    cCell& cell = *field.Cell(i);
    EXPECT_EQ(cell.X(), i % 30);
    EXPECT_EQ(cell.Y(), i / 30);
    EXPECT_EQ(cell.Status(), CellStatus::Covered);
    int mined = 0;
    for (int j : cell.Ngh()) mined += field.Cell(j)->Mine() ? 1 : 0;
    EXPECT_EQ(cell.Nr(), cell.Mine() ? 0 : mined);
    if (cell.Mine()) {
      ++mines;
    } else {
      unmined.push_back(i);
    }
  }
  EXPECT_EQ(mines, 99);
  EXPECT_EQ(field.Candidates(), unmined);
  EXPECT_EQ(field.MCnt(), 99);
  EXPECT_EQ(field.FldStatus(), GameStatus::Ready);
  EXPECT_EQ(field.Index0, -1);
  EXPECT_TRUE(surface.enabled);
  EXPECT_FALSE(clock.enabled);
  EXPECT_EQ(clock.interval, 1000);
}

TEST_F(FieldTest, SetupAnnouncesSizeThenRebuildsAndRepaintsEveryCellOnce) {
  field.Setup(8, 2, 1, 0, 1);
  const std::vector<std::string> expected{"ChangeXx", "ChangeSize", "FieldEnable", "Update1",
                                          "FieldEnable", "FieldEnable", "Update1"};
  EXPECT_EQ(listener.events, expected);
  ASSERT_EQ(surface.paints.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(surface.paints[i], (RecordingSurface::Paint{131, (i % 8) * 120, (i / 8) * 120}));
  }
}

TEST_F(FieldTest, NeighboursAreListedInTheFixedOrder) {
  field.Setup(8, 1, 0, 0, 0);
  EXPECT_EQ(field.Cell(3)->Ngh(), (std::vector<int>{2, 4}));

  field.Setup(8, 3, 0, 0, 0);
  EXPECT_EQ(field.Cell(0)->Ngh(), (std::vector<int>{1, 8, 9}));
  EXPECT_EQ(field.Cell(10)->Ngh(), (std::vector<int>{1, 2, 3, 9, 11, 17, 18, 19}));
  EXPECT_EQ(field.Cell(23)->Ngh(), (std::vector<int>{14, 15, 22}));
}

// Mines are drawn as the r-th remaining candidate in ascending order, r from
// the generator; the board must pick exactly the cells a sorted list would.
TEST_F(FieldTest, MinesAreDrawnFromTheAscendingCandidateList) {
  for (const std::uint32_t seed : {1u, 7u, 2024u}) {
    field.SetXx(40);
    field.SetYy(25);
    field.SetMTot(300);
    Random probe(seed);
    std::vector<float> draws(300);
    for (float& u : draws) u = NextUniform(probe);

    std::vector<int> candidates(1000);
    std::iota(candidates.begin(), candidates.end(), 0);
    std::vector<bool> expected(1000, false);
    for (const float u : draws) {
      const int n = static_cast<int>(candidates.size()) - 1;
      const int r = static_cast<int>(static_cast<double>(u) * (n + 0.99999999));
      expected[candidates[r]] = true;
      candidates.erase(candidates.begin() + r);
    }

    random.seed(seed);
    field.Reset();
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(field.Cell(i)->Mine(), expected[i]) << "cell " << i << " seed " << seed;
    EXPECT_EQ(field.Candidates(), candidates);
  }
}

// The Edit menu's commands, on a board in edit mode shown as numbers.
TEST_F(FieldTest, ClearingTheMinesRecountsEverythingThenRepaintsAndReports) {
  field.Setup(8, 2, 5, DisplayMode::Numbers, 0);
  field.ToggleFlag(3);
  listener.events.clear();
  surface.paints.clear();

  field.ClearMines();

  EXPECT_EQ(field.MTot(), 0);
  EXPECT_EQ(field.MCnt(), -1);
  EXPECT_EQ(field.Candidates().size(), 16u);
  EXPECT_EQ(field.Cell(3)->Status(), CellStatus::Flagged);
  ASSERT_EQ(surface.paints.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    EXPECT_FALSE(field.Cell(i)->Mine());
    // Painted after the recount: no number of a mine just removed.
    EXPECT_EQ(surface.paints[i].bitmapId, Tile::Blank) << "cell " << i;
  }
  EXPECT_EQ(listener.events, std::vector<std::string>{"Update1"});
}

TEST_F(FieldTest, ARandomMineComesFromTheBoardsGeneratorAndIsCountedAndDrawn) {
  field.Setup(8, 2, 0, DisplayMode::Numbers, 0);
  listener.events.clear();
  surface.paints.clear();
  random.seed(3);
  Random probe(3);
  const int expected = static_cast<int>(static_cast<double>(NextUniform(probe)) * (15 + 0.99999999));

  ASSERT_TRUE(field.AddRandomMine());

  for (int i = 0; i < 16; ++i) EXPECT_EQ(field.Cell(i)->Mine(), i == expected) << "cell " << i;
  EXPECT_EQ(field.MTot(), 1);
  EXPECT_EQ(field.MCnt(), 1);
  for (int j : field.Cell(expected)->Ngh()) EXPECT_EQ(field.Cell(j)->Nr(), 1);
  EXPECT_EQ(surface.paints.size(), 16u);
  EXPECT_EQ(listener.events, std::vector<std::string>{"Update1"});

  // A board mined everywhere takes no more, and nothing changes.
  field.Setup(8, 2, 16, DisplayMode::Numbers, 0);
  listener.events.clear();
  surface.paints.clear();
  EXPECT_FALSE(field.AddRandomMine());
  EXPECT_EQ(field.MTot(), 16);
  EXPECT_TRUE(surface.paints.empty());
  EXPECT_TRUE(listener.events.empty());
}

TEST_F(FieldTest, AMineCountAtOrAboveTheCellCountMinesEveryCellAndSaysSo) {
  for (const int requested : {16, 17, 1000}) {
    field.Setup(8, 2, requested, 0, 0);
    EXPECT_EQ(field.MTot(), 16);
    EXPECT_EQ(field.MCnt(), 16);
    EXPECT_TRUE(field.Candidates().empty());
    EXPECT_FALSE(field.AddMine());
  }
  // Flagging every mine wins it.
  for (int i = 0; i < 16; ++i) field.ToggleFlag(i);
  field.SetFldStatus(GameStatus::Playing);
  field.ChkWin();
  EXPECT_EQ(field.FldStatus(), GameStatus::Won);
}

TEST_F(FieldTest, GameStatusSwitchesClockAndSurface) {
  struct Row {
    int status;
    bool edit, clockOn, enabled;
  };
  const Row rows[] = {
      {GameStatus::Ready, false, false, true},    {GameStatus::Ready, true, false, true},
      {GameStatus::Won, false, false, false},     {GameStatus::Won, true, false, true},
      {GameStatus::Lost, false, false, false},    {GameStatus::Lost, true, false, true},
      {GameStatus::Playing, false, true, true},   {GameStatus::Playing, true, false, true},
      {GameStatus::Rebuilding, false, false, false}, {GameStatus::Rebuilding, true, false, false},
  };
  field.Setup(8, 2, 1, 0, 0);
  for (const Row& row : rows) {
    field.SetEdit(row.edit);
    field.SetFldStatus(row.status);
    EXPECT_EQ(clock.enabled, row.clockOn) << row.status << " edit " << row.edit;
    EXPECT_EQ(surface.enabled, row.enabled) << row.status << " edit " << row.edit;
  }
  // Other values are only stored.
  field.SetFldStatus(7);
  EXPECT_EQ(field.FldStatus(), 7);
  EXPECT_FALSE(surface.enabled);
}

TEST_F(FieldTest, EditModeForcesTheDisplayMode) {
  field.SetView(1);
  field.SetEdit(true);
  EXPECT_EQ(field.View(), 2);
  field.SetEdit(false);
  EXPECT_EQ(field.View(), 0);
}

TEST_F(FieldTest, ClockStartsOnFirstMoveAndBanksTimeThroughEditMode) {
  field.Setup(8, 2, 1, 0, 0);
  field.SetFldStatus(GameStatus::Playing);
  now = 1010;
  field.SetFldStatus(GameStatus::Playing);  // a running clock is left alone
  EXPECT_FLOAT_EQ(field.Time(), 10);

  field.SetEdit(true);  // banks 10 s and stops
  EXPECT_FALSE(clock.enabled);
  now = 1100;
  field.SetEdit(false);  // resumes from the banked time
  EXPECT_TRUE(clock.enabled);
  now = 1105;
  EXPECT_FLOAT_EQ(field.Time(), 15);

  field.Reset();  // a new board forgets the banked time
  field.SetFldStatus(GameStatus::Playing);
  now = 1107;
  EXPECT_FLOAT_EQ(field.Time(), 2);
}

// The clock stands while it is off: a finished game keeps its final time,
// and edit mode holds it however long the player edits.
TEST_F(FieldTest, TimeStandsWhileTheClockIsOff) {
  for (const int end : {GameStatus::Won, GameStatus::Lost}) {
    field.Setup(8, 2, 1, 0, 0);
    field.SetFldStatus(GameStatus::Playing);
    now += 37;
    field.SetFldStatus(end);
    now += 500;
    EXPECT_FLOAT_EQ(field.Time(), 37) << "status " << end;
    field.SetEdit(true);
    field.SetEdit(false);
    now += 10;
    EXPECT_FLOAT_EQ(field.Time(), 37) << "status " << end;
  }

  field.Reset();
  field.SetFldStatus(GameStatus::Playing);
  now += 37;
  field.SetEdit(true);
  now += 51;
  field.SetFldStatus(GameStatus::Playing);  // assigned again in edit mode
  EXPECT_FLOAT_EQ(field.Time(), 37);
  field.SetEdit(false);
  now += 3;
  EXPECT_FLOAT_EQ(field.Time(), 40);
}

// Readings are steady seconds: a game begun long after the last one, at an
// earlier hour of the day, counts from 0 at once.
TEST_F(FieldTest, ANewGameHoursLaterCountsFromZero) {
  now = 82800;  // 23:00 into the run
  field.Setup(8, 2, 1, 0, 0);
  field.SetFldStatus(GameStatus::Playing);
  now += 60;
  field.SetFldStatus(GameStatus::Lost);
  now += 15 * 3600;  // 14:00 the next day
  field.Reset();
  field.SetFldStatus(GameStatus::Playing);
  EXPECT_FLOAT_EQ(field.Time(), 0);
  now += 2.5f;
  EXPECT_FLOAT_EQ(field.Time(), 2.5f);
}

// The real source: never back, and in seconds (a wall clock set back or a
// daylight-saving change cannot reach it).
TEST(SteadySeconds, CountsSecondsForward) {
  const float first = SteadySeconds();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  const float second = SteadySeconds();
  EXPECT_GE(second - first, 0.029f);
  EXPECT_LT(second - first, 60.0f);
}

}  // namespace
}  // namespace quillimer
