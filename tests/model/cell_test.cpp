/*
 * Tests single cells on a one-row board. It covers how Check moves a cell's status and repaints
 * it, how the neighbour number keeps to 0 to 8, what Init resets, and which tile a cell shows in
 * each display mode and game status. Bring reaches each starting status through Check alone. Mines
 * are set after Bring, so getting to the starting status never explodes a mined cell unless
 * Exploded is wanted.
 */
#include <gtest/gtest.h>

#include "BoardBuilder.h"
#include "ErrorMatchers.h"
#include "Fakes.h"
#include "model/CellStatus.h"
#include "model/cField.h"

namespace quillimer {
namespace {

using testing::BuildBoard;
using testing::RecordingSurface;

// Puts a fresh cell into a status through the only door there is, Check.
void Bring(cCell& cell, int status, cField& board) {
  switch (status) {
    case CellStatus::Opened: cell.Check(CheckAction::Uncover, board); break;
    case CellStatus::Flagged: cell.Check(CheckAction::ToggleFlag, board); break;
    case CellStatus::Pressed: cell.Check(CheckAction::TogglePressed, board); break;
    case CellStatus::Exploded:
      // The mine must be in place before Uncover. Uncovering a safe cell would give Opened
      // instead.
      cell.SetMine(true);
      cell.Check(CheckAction::Uncover, board);
      break;
    default: break;
  }
  // If Bring cannot reach the status, the test stops here rather than checking a transition from
  // the wrong start.
  ASSERT_EQ(cell.Status(), status);
}

TEST(CellCheck, ActionsMoveTheStatusAsTheTableSaysAndAlwaysRedraw) {
  struct Row {
    int before, action, safeAfter, minedAfter;
  };
  // Each row gives the status after the action for a safe cell and for a mined one. A flag ignores
  // Uncover and TogglePressed, and an opened cell ignores everything. The values 3 and -1 are not
  // actions, and they leave a covered cell as it is.
  const Row rows[] = {
      {CellStatus::Covered, CheckAction::Uncover, CellStatus::Opened, CellStatus::Exploded},
      {CellStatus::Covered, CheckAction::ToggleFlag, CellStatus::Flagged, CellStatus::Flagged},
      {CellStatus::Covered, CheckAction::TogglePressed, CellStatus::Pressed, CellStatus::Pressed},
      {CellStatus::Pressed, CheckAction::Uncover, CellStatus::Opened, CellStatus::Exploded},
      {CellStatus::Pressed, CheckAction::ToggleFlag, CellStatus::Flagged, CellStatus::Flagged},
      {CellStatus::Pressed, CheckAction::TogglePressed, CellStatus::Covered, CellStatus::Covered},
      {CellStatus::Flagged, CheckAction::Uncover, CellStatus::Flagged, CellStatus::Flagged},
      {CellStatus::Flagged, CheckAction::ToggleFlag, CellStatus::Covered, CellStatus::Covered},
      {CellStatus::Flagged, CheckAction::TogglePressed, CellStatus::Flagged, CellStatus::Flagged},
      {CellStatus::Opened, CheckAction::Uncover, CellStatus::Opened, CellStatus::Opened},
      {CellStatus::Opened, CheckAction::ToggleFlag, CellStatus::Opened, CellStatus::Opened},
      {CellStatus::Opened, CheckAction::TogglePressed, CellStatus::Opened, CellStatus::Opened},
      {CellStatus::Covered, 3, CellStatus::Covered, CellStatus::Covered},
      {CellStatus::Covered, -1, CellStatus::Covered, CellStatus::Covered},
  };
  for (const Row& row : rows) {
    for (const bool mined : {false, true}) {
      auto board = BuildBoard({"........"});
      RecordingSurface surface;
      board->Pic = &surface;
      cCell& cell = *board->Cell(0);
      // An opened cell cannot hold a mine without exploding; keep it safe.
      const bool mine = mined && row.before != CellStatus::Opened;
      Bring(cell, row.before, *board);
      // Setting the mine after Bring lets a mined row start from Covered, Pressed or Flagged
      // without exploding on the way there.
      cell.SetMine(mine);
      // Paints from Bring are cleared, so the count checks only the Check under test.
      surface.paints.clear();

      cell.Check(row.action, *board);

      const int expected = mine ? row.minedAfter : row.safeAfter;
      EXPECT_EQ(cell.Status(), expected) << "from " << row.before << " action " << row.action << " mine " << mine;
      // A Check that leaves the status unchanged must still paint exactly once.
      EXPECT_EQ(surface.paints.size(), 1u) << "every Check redraws";
    }
  }
}

TEST(CellNr, AcceptsZeroToEightAndRefusesTheRestKeepingTheOldValue) {
  cCell cell;
  cell.SetNr(8);
  cell.SetNr(0);
  cell.SetNr(5);
  for (const int bad : {9, -1, 100}) {
    // Each refused value raises error 100 and leaves the last accepted value, 5, in place.
    EXPECT_CORE_ERROR(cell.SetNr(bad), 100, "error in Cell.Nr");
    EXPECT_EQ(cell.Nr(), 5);
  }
}

TEST(CellInit, SetsPlaceAndMineButKeepsNumberAndNeighbours) {
  cCell cell;
  cell.SetNr(3);
  cell.AddNgh(4);
  cell.AddNgh(4);  // appended again, never replaced
  auto board = BuildBoard({"........"});
  // Flagging first shows that Init puts the status back to Covered.
  cell.Check(CheckAction::ToggleFlag, *board);

  // Index 13 on a width of 8 gives x = 13 % 8 = 5 and y = 13 / 8 = 1.
  cell.Init(13, 8, false);

  EXPECT_EQ(cell.X(), 5);
  EXPECT_EQ(cell.Y(), 1);
  EXPECT_EQ(cell.Status(), CellStatus::Covered);
  EXPECT_FALSE(cell.Mine());
  EXPECT_EQ(cell.Nr(), 3);
  // Init leaves the number and the neighbour list as they were, duplicates included.
  EXPECT_EQ(cell.Ngh(), (std::vector<int>{4, 4}));
}

// Tile numbers by display mode, status and game status.
TEST(CellTile, FollowsDisplayModeStatusAndGameStatus) {
  struct Row {
    int view, fldStatus, status;
    bool mine;
    int nr, tile;
  };
  // The view is 0 for the normal game, 1 for show numbers and 2 for show mines. The game status is
  // 2 while playing, 1 when won and -1 when lost, as the row comments mark. A number shows as 100
  // plus the number, so 3 becomes 103.
  const Row rows[] = {
      // The normal game.
      {0, 2, CellStatus::Covered, true, 0, Tile::Covered},
      {0, 2, CellStatus::Opened, false, 0, Tile::Blank},
      {0, 2, CellStatus::Opened, false, 3, 103},
      {0, 2, CellStatus::Flagged, true, 0, Tile::Flag},
      {0, 2, CellStatus::Flagged, false, 0, Tile::Flag},
      {0, 2, CellStatus::Pressed, false, 4, Tile::Blank},
      {0, 2, CellStatus::Exploded, true, 0, Tile::Exploded},
      {0, 1, CellStatus::Flagged, true, 0, Tile::Flag},  // a won board keeps its flags
      // After a loss the mines show and wrong flags are crossed out.
      {0, -1, CellStatus::Covered, true, 0, Tile::Mine},
      {0, -1, CellStatus::Covered, false, 2, Tile::Covered},
      {0, -1, CellStatus::Flagged, true, 0, Tile::Mine},
      {0, -1, CellStatus::Flagged, false, 1, Tile::WrongFlag},
      {0, -1, CellStatus::Exploded, true, 0, Tile::Exploded},
      // Show numbers: every cell its number, whatever its status.
      {1, 2, CellStatus::Covered, false, 3, 103},
      {1, 2, CellStatus::Flagged, true, 0, Tile::Blank},
      // Show mines: mines and blanks only.
      {2, 2, CellStatus::Opened, false, 5, Tile::Blank},
      {2, 2, CellStatus::Flagged, true, 0, Tile::Mine},
      {2, -1, CellStatus::Covered, true, 0, Tile::Mine},
  };
  for (const Row& row : rows) {
    auto board = BuildBoard({"........"});
    cCell& cell = *board->Cell(0);
    cell.SetNr(row.nr);
    Bring(cell, row.status, *board);
    // The mine goes in after Bring, as in the Check test, so a Covered or Flagged row can still be
    // mined.
    cell.SetMine(row.mine);
    board->SetView(row.view);
    board->SetFldStatus(row.fldStatus);
    EXPECT_EQ(cell.TileNumber(*board), row.tile)
        << "view " << row.view << " game " << row.fldStatus << " status " << row.status << " mine " << row.mine;
  }
}

TEST(CellTile, IsPaintedWithTheSizeOffsetAtTheCellsPlaceInTwips) {
  auto board = BuildBoard({"........", "........", "........"});
  RecordingSurface surface;
  board->Pic = &surface;
  board->SetSize(2);
  // The cell's index is its row times the width plus its column.
  const int index = 2 * 8 + 3;  // column 3, row 2
  board->Cell(index)->SetNr(3);
  board->Cell(index)->Check(CheckAction::Uncover, *board);
  ASSERT_EQ(surface.paints.size(), 1u);
  // With 225 units per cell at size 2, column 3 starts at 675 and row 2 at 450. The first field is
  // the tile number, which the test name says includes the size offset.
  EXPECT_EQ(surface.paints[0], (RecordingSurface::Paint{143, 675, 450}));
}

}  // namespace
}  // namespace quillimer
