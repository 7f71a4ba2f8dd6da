/*
 * Plays boards built from text pictures, where `*` is a mine, `o` an opened cell, `F` a flag on a
 * mine and `f` a flag on a safe cell. It covers opening a single cell, flood fill, chording, the
 * move wrappers and the end-of-game check, and reads results back through `Picture`, recorded
 * paints and listener events. The flood fill is checked against a recursive walk written here,
 * paint for paint, so the order in which cells open is tested as well as which ones open.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BoardBuilder.h"
#include "Fakes.h"
#include "model/CellStatus.h"
#include "model/Random.h"
#include "model/cField.h"

namespace quillimer {
namespace {

using testing::BuildBoard;
using testing::FakeClockControl;
using testing::Picture;
using testing::RecordingListener;
using testing::RecordingSurface;

// `ChkCell` does nothing to a flagged cell or an opened number. On a mine it only marks that cell
// exploded and paints it.
TEST(Opening, LeavesFlagsAndOpenedNumbersAloneAndExplodesMinesWithoutEndingTheGame) {
  auto board = BuildBoard({
      "*o.f....",
      "........",
  });
  RecordingSurface surface;
  board->Pic = &surface;
  const std::string before = Picture(*board);

  board->ChkCell(3);  // flagged
  board->ChkCell(1);  // an opened number
  EXPECT_EQ(Picture(*board), before);

  board->ChkCell(0);
  EXPECT_EQ(board->Cell(0)->Status(), CellStatus::Exploded);
  EXPECT_EQ(surface.paints.back().bitmapId, Tile::Exploded);
  EXPECT_EQ(board->FldStatus(), GameStatus::Ready);  // only ChkWin ends the game
}

TEST(FloodFill, OpensTheBlankRegionUpToItsNumbersAndSparesFlags) {
  auto board = BuildBoard({
      "........",
      "..f.....",
      "......**",
      "......*.",
  });
  board->ChkCell(0);
  EXPECT_EQ(Picture(*board),
            "........\n"
            "..F..122\n"
            ".....2##\n"
            ".....2##\n");

  // A one-row board with no mines opens completely from its last cell, so the fill reaches back
  // along the whole row.
  auto row = BuildBoard({"........"});
  row->ChkCell(7);
  EXPECT_EQ(Picture(*row), "........\n");
}

// Cell 0 is already opened and blank. Opening it again still spreads to its covered neighbours,
// and the flag set on cell 1 stays.
TEST(FloodFill, ReopeningAnOpenedBlankCellOnlyOpensWhatIsStillCovered) {
  auto board = BuildBoard({
      "o.......",
      "........",
  });
  board->Cell(1)->Check(CheckAction::ToggleFlag, *board);
  board->ChkCell(0);
  EXPECT_EQ(Picture(*board), ".F......\n........\n");
}

// The plain recursive walk that the board's own stack must reproduce, tile
// for tile and in the same order.
void RecursiveChkCell(cField& board, int index);
// Visits neighbours in `Ngh` order. The Covered test is made just before each call, so a cell
// opened earlier in the same walk is skipped.
void RecursiveChkAll(cField& board, int index) {
  for (int j : board.Cell(index)->Ngh()) {
    if (board.Cell(j)->Status() == CellStatus::Covered) RecursiveChkCell(board, j);
  }
}
// Spreads only from a blank cell that is now Opened. Exploded cells and numbers stop the walk.
void RecursiveChkCell(cField& board, int index) {
  cCell& cell = *board.Cell(index);
  cell.Check(CheckAction::Uncover, board);
  if (cell.Nr() == 0 && cell.Status() == CellStatus::Opened) RecursiveChkAll(board, index);
}

// Boards built from generators with the same seed get identical mines. The flag goes on cell
// seed*7 % 192 and the start is seed*13 % 192; for seed 1 those are cells 7 and 13.
TEST(FloodFill, OpensCellsInTheSameOrderAsTheRecursiveWalk) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    RecordingSurface walked, recursed;
    Random boardRandom(seed), referenceRandom(seed);
    cField board(boardRandom), reference(referenceRandom);
    // Applies the same setup to both boards. Paints from `Setup` are cleared, so only the two
    // walks are compared.
    for (auto [field, surface] : {std::pair{&board, &walked}, std::pair{&reference, &recursed}}) {
      field->Setup(16, 12, static_cast<int>(seed % 20), 0, 0);
      field->Pic = surface;
      surface->paints.clear();
      // A few flags break the regions up.
      field->Cell(static_cast<int>(seed * 7 % 192))->Check(CheckAction::ToggleFlag, *field);
    }
    const int start = static_cast<int>(seed * 13 % 192);
    board.ChkCell(start);
    RecursiveChkCell(reference, start);
    ASSERT_EQ(walked.paints, recursed.paints) << "seed " << seed;
  }
}

// The largest board, 255 x 166 = 42330 cells with no mines, opened from its middle cell (row 83,
// column 127). A walk that recursed once per cell would nest thousands of calls deep, yet every
// cell must still end opened.
TEST(FloodFill, EmptiesTheLargestBoardWithoutDeepRecursion) {
  Random random(1);
  cField board(random);
  board.Setup(255, 166, 0, 0, 0);
  board.ChkCell(255 * 83 + 127);
  for (int i = 0; i < board.CellCount(); ++i) ASSERT_EQ(board.Cell(i)->Status(), CellStatus::Opened);
}

TEST(Chording, OpensTheRestOnlyWhenTheFlagsMatchTheNumber) {
  struct Row {
    std::vector<std::string_view> board;
    std::string after;
  };
  const Row rows[] = {
      // A 2 with one flag: nothing.
      {{"*.*.....", ".o......", "........"}, "########\n#2######\n########\n"},
      {{"F.*.....", ".o......", "........"}, "F#######\n#2######\n########\n"},
      // Both flags: every other covered neighbour opens (with its flood fill).
      {{"F.F.....", ".o......", "........"}, "F2F1....\n1211....\n........\n"},
      // Flags on safe cells: a mine goes off.
      {{"*f*.....", "fo......", "........"}, "*F*1....\nF211....\n........\n"},
  };
  for (const Row& row : rows) {
    auto board = BuildBoard(row.board);
    // Cell 9 is the opened 2 at row 1, column 1 of an 8-wide board.
    board->Chord(9);
    EXPECT_EQ(Picture(*board), row.after);
  }
}

TEST(Chording, IgnoresCellsThatAreNotOpened) {
  auto board = BuildBoard({"........", "........"});
  board->Chord(0);
  EXPECT_EQ(Picture(*board), "########\n########\n");
}

// The first check has a mine left unflagged, so play goes on. Flagging it is the only change that
// makes the second check a win.
TEST(GameEnd, IsWonOnlyWhenNothingIsCoveredAndEveryMineIsFlagged) {
  auto board = BuildBoard({"*ooooooo"});
  board->SetFldStatus(GameStatus::Playing);
  RecordingListener listener;
  board->SetListener(&listener);

  board->ChkWin();
  EXPECT_EQ(board->FldStatus(), GameStatus::Playing);
  board->ToggleFlag(0);
  board->ChkWin();
  EXPECT_EQ(board->FldStatus(), GameStatus::Won);
  EXPECT_EQ(listener.events, (std::vector<std::string>{"Update1", "FieldEnable", "Update1"}));
}

// Every move ends the same way, whichever front end plays it: the playing
// status (starting the clock), then the end-of-game test with its event.
TEST(Moves, EachEndsWithThePlayingStatusAndTheEndOfGameTest) {
  // Every row checks the same things: the picture, then the status, with the clock and input on
  // exactly when the game is still Playing. In the third Chord row the 1 has no flag next to it,
  // so nothing opens, yet the move still leaves the board Playing.
  enum class Move { Open, Flag, Chord };
  struct Row {
    std::vector<std::string_view> board;
    Move move;
    int index;
    std::string after;
    int status;
  };
  const Row rows[] = {
      {{"*.......", "........"}, Move::Open, 7, "#1......\n#1......\n", GameStatus::Playing},
      {{"*.......", "........"}, Move::Open, 0, "*#######\n########\n", GameStatus::Lost},
      {{"*ooooooo", "oooooooo"}, Move::Flag, 0, "F1......\n11......\n", GameStatus::Won},
      {{"F.......", "o......."}, Move::Chord, 8, "F1######\n11######\n", GameStatus::Playing},
      {{"Fooooooo", "o.oooooo"}, Move::Chord, 8, "F1......\n11......\n", GameStatus::Won},
      {{"*.......", "o......."}, Move::Chord, 8, "########\n1#######\n", GameStatus::Playing},
      // A flag on an opened cell changes nothing, but is a move all the same.
      {{"*o......", "........"}, Move::Flag, 1, "#1######\n########\n", GameStatus::Playing},
  };
  for (const Row& row : rows) {
    auto board = BuildBoard(row.board);
    // Fresh fakes for each row, so `clock.enabled` and the last event come only from this row's
    // move.
    FakeClockControl clock;
    RecordingListener listener;
    board->Timer1 = &clock;
    board->SetListener(&listener);
    switch (row.move) {
      case Move::Open: board->OpenMove(row.index); break;
      case Move::Flag: board->FlagMove(row.index); break;
      case Move::Chord: board->ChordMove(row.index); break;
    }
    SCOPED_TRACE(row.after);
    EXPECT_EQ(Picture(*board), row.after);
    EXPECT_EQ(board->FldStatus(), row.status);
    EXPECT_EQ(clock.enabled, row.status == GameStatus::Playing);
    EXPECT_EQ(board->TakesInput(), row.status == GameStatus::Playing);
    ASSERT_FALSE(listener.events.empty());
    EXPECT_EQ(listener.events.back(), "Update1");
  }
}

TEST(GameEnd, ALossRevealsMinesAndCrossesOutWrongFlags) {
  auto board = BuildBoard({
      "x*F.f...",
      "..oo....",
  });
  RecordingSurface surface;
  board->Pic = &surface;
  board->SetFldStatus(GameStatus::Playing);

  // The exploded cell 0 makes this check a loss. The paints below hold 13 entries in index order:
  // both mines show as mines, and the flag on the safe cell 4 is crossed out.
  board->ChkWin();

  EXPECT_EQ(board->FldStatus(), GameStatus::Lost);
  EXPECT_FALSE(surface.enabled);
  std::vector<int> tiles;
  for (const auto& paint : surface.paints) tiles.push_back(paint.bitmapId);
  // Covered and flagged cells only, in index order.
  const std::vector<int> expected{Tile::Mine, Tile::Mine, Tile::Covered, Tile::WrongFlag, 111, 111, 111,
                                  111, 111, 111, 111, 111, 111};
  EXPECT_EQ(tiles, expected);
}

}  // namespace
}  // namespace quillimer
