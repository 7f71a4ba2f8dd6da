#include <gtest/gtest.h>

#include "BoardBuilder.h"
#include "Fakes.h"
#include "model/CellStatus.h"
#include "model/cField.h"

namespace quillimer {
namespace {

using testing::BuildBoard;
using testing::FakeClockControl;
using testing::Picture;
using testing::RecordingListener;
using testing::RecordingSurface;

constexpr std::int16_t kLeft = Button::Left, kRight = Button::Right, kMiddle = Button::Middle;

// Drives a board the way its surface does, by cell rather than by twips.
class MouseTest : public ::testing::Test {
 protected:
  void Load(const std::vector<std::string_view>& rows) {
    board = BuildBoard(rows);
    board->Pic = &surface;
    board->Timer1 = &clock;
    board->SetSize(2);
    board->SetListener(&listener);
  }
  // The middle of the cell, in twips.
  static float At(int cell) { return static_cast<float>(cell * 225 + 112); }
  void Press(std::int16_t button, int x, int y) { board->Pic_Mousedown(button, 0, At(x), At(y)); }
  void Move(int x, int y) { board->Pic_MouseMove(0, 0, At(x), At(y)); }
  void Release(std::int16_t button) { board->Pic_MouseUp(button, 0, 0, 0); }
  void Click(std::int16_t button, int x, int y) {
    Press(button, x, y);
    Release(button);
  }

  RecordingSurface surface;
  FakeClockControl clock;
  RecordingListener listener;
  std::unique_ptr<cField> board;
};

TEST_F(MouseTest, LeftClickPressesThenOpensAndStartsTheGame) {
  Load({"*.......", "........"});
  Press(kLeft, 4, 1);
  EXPECT_EQ(board->Cell(12)->Status(), CellStatus::Pressed);
  EXPECT_EQ(surface.paints.back().bitmapId, 140);  // the pressed look is a blank tile
  EXPECT_EQ(listener.events, std::vector<std::string>{"Update0"});

  Release(kLeft);
  EXPECT_EQ(Picture(*board), "#1......\n#1......\n");
  EXPECT_EQ(board->FldStatus(), GameStatus::Playing);
  EXPECT_TRUE(clock.enabled);
  EXPECT_EQ(listener.events.back(), "Update1");
  EXPECT_EQ(board->Mouse, 0);
}

TEST_F(MouseTest, RightClickTogglesTheFlagAndTheMinesLeft) {
  Load({"*.......", "o......."});
  Click(kRight, 0, 0);
  EXPECT_EQ(board->Cell(0)->Status(), CellStatus::Flagged);
  EXPECT_EQ(board->MCnt(), 0);
  Click(kRight, 0, 0);
  EXPECT_EQ(board->Cell(0)->Status(), CellStatus::Covered);
  EXPECT_EQ(board->MCnt(), 1);
  Click(kRight, 0, 1);  // an opened cell takes no flag
  EXPECT_EQ(board->Cell(8)->Status(), CellStatus::Opened);
  EXPECT_EQ(board->MCnt(), 1);
}

TEST_F(MouseTest, DraggingCarriesThePressedLookAndOpensOnlyTheLastCell) {
  Load({"*.......", "........", "........"});
  Press(kLeft, 1, 2);
  for (const int x : {2, 3, 4, 5, 6, 7}) Move(x, 2);
  EXPECT_EQ(Picture(*board), "########\n########\n#######p\n");
  Release(kLeft);
  EXPECT_EQ(board->Cell(23)->Status(), CellStatus::Opened);
}

// Points just off each edge, in twips, on a board of 8 x 2 tiles of 225:
// 5 pixels (75 twips) beyond the edge, and far beyond it.
struct OffBoard {
  const char* edge;
  float x, y;
};
const OffBoard kOffBoard[] = {
    {"above", 3 * 225 + 112, -75},   {"far above", 3 * 225 + 112, -3000},
    {"below", 3 * 225 + 112, 2 * 225 + 75}, {"left", -75, 112},
    {"right", 8 * 225 + 75, 112},    {"right, lower row", 8 * 225 + 75, 225 + 112},
    {"far right", 40 * 225, 112},
};

TEST_F(MouseTest, DraggingOffAnyEdgeKeepsTheLastCell) {
  for (const auto& [edge, x, y] : kOffBoard) {
    Load({"*.......", "........"});
    Press(kLeft, 7, 0);
    board->Pic_MouseMove(0, 0, x, y);
    EXPECT_EQ(board->Index0, 7) << edge;
    EXPECT_EQ(Picture(*board), "#######p\n########\n") << edge;
    Release(kLeft);
    EXPECT_EQ(board->Cell(7)->Status(), CellStatus::Opened) << edge;
    EXPECT_EQ(board->Cell(8)->Status(), CellStatus::Covered) << edge;
  }
}

TEST_F(MouseTest, APressOffAnyEdgePressesNothing) {
  for (const auto& [edge, x, y] : kOffBoard) {
    Load({"*.......", "........"});
    board->Pic_Mousedown(kLeft, 0, x, y);
    EXPECT_EQ(Picture(*board), "########\n########\n") << edge;
    Release(kLeft);
    EXPECT_EQ(Picture(*board), "########\n########\n") << edge;
    EXPECT_EQ(board->Mouse, 0) << edge;
  }
}

// A chord pulled off the right edge once landed on the next row's first cell
// and opened a region at the far left.
TEST_F(MouseTest, AChordPulledOffTheRightEdgeStaysOnItsCell) {
  std::string pictures[2];
  for (const bool pulled : {false, true}) {
    Load({"......F.", ".......o", ".....*.."});
    Press(kLeft, 7, 1);
    Press(kRight, 7, 1);
    if (pulled) board->Pic_MouseMove(0, 0, 8 * 225 + 75, At(1));
    Release(kLeft);
    Release(kRight);
    pictures[pulled] = Picture(*board);
  }
  EXPECT_EQ(pictures[1], pictures[0]);
  EXPECT_EQ(pictures[1], "######F1\n######21\n######1.\n");
}

TEST_F(MouseTest, ChordWorksWhicheverButtonIsReleasedFirst) {
  for (const bool rightFirst : {true, false}) {
    Load({"F*......", ".o......", "........"});
    Press(kLeft, 1, 1);
    Press(kRight, 1, 1);
    EXPECT_EQ(Picture(*board), "Fpp#####\np2p#####\nppp#####\n");

    Release(rightFirst ? kRight : kLeft);
    // The flags do not match the 2: nothing opens, the pressed look is undone.
    EXPECT_EQ(Picture(*board), "F#######\n#2######\n########\n") << "right first " << rightFirst;
    Release(rightFirst ? kLeft : kRight);
    EXPECT_EQ(board->Mouse, 0);
  }
}

TEST_F(MouseTest, ChordOpensTheRestWhenTheFlagsMatch) {
  Load({"F.......", ".o......", "........"});
  Press(kLeft, 1, 1);
  Press(kRight, 1, 1);
  Release(kLeft);
  EXPECT_EQ(Picture(*board), "F1......\n11......\n........\n");
  EXPECT_EQ(board->FldStatus(), GameStatus::Won);
  EXPECT_FALSE(surface.enabled);  // the second release never reaches a finished board
}

TEST_F(MouseTest, MiddleButtonStartsTheClockWithoutTouchingCells) {
  Load({"*.......", "........"});
  Click(kMiddle, 2, 0);
  EXPECT_EQ(Picture(*board), "########\n########\n");
  EXPECT_EQ(board->FldStatus(), GameStatus::Playing);
  EXPECT_TRUE(clock.enabled);
}

TEST_F(MouseTest, EditModeTogglesMinesWhereThePressHappened) {
  Load({"*.......", "........"});
  board->SetEdit(true);
  Press(kLeft, 2, 0);
  Move(5, 1);  // ignored in edit mode
  Release(kLeft);
  EXPECT_TRUE(board->Cell(2)->Mine());
  EXPECT_EQ(board->MTot(), 2);
  EXPECT_EQ(board->MCnt(), 2);
  EXPECT_EQ(board->Cell(1)->Nr(), 2);
  EXPECT_EQ(board->Candidates().size(), 14u);
  EXPECT_EQ(board->FldStatus(), GameStatus::Ready);  // no move was made

  // A double click delivers press, double click, release, release: two toggles.
  Press(kLeft, 2, 0);
  Release(kLeft);
  board->Pic_DblClick();
  Release(kLeft);
  EXPECT_TRUE(board->Cell(2)->Mine());
  EXPECT_EQ(board->MTot(), 2);
  EXPECT_EQ(board->Mouse, 0);
}

TEST_F(MouseTest, DoubleClickKeepsTheButtonSumBalanced) {
  Load({"*.......", "........"});
  Click(kLeft, 5, 1);
  board->Pic_DblClick();
  EXPECT_EQ(board->Mouse, kLeft);
  Release(kLeft);
  EXPECT_EQ(board->Mouse, 0);
}

TEST_F(MouseTest, PositionsRoundHalfToEvenBeforeDividing) {
  Load({"*.......", "........"});
  // 224.5 twips rounds to 224 (column 0), 225.5 to 226 (column 1).
  board->Pic_Mousedown(kLeft, 0, 224.5f, 10);
  EXPECT_EQ(board->Index0, 0);
  Release(kLeft);
  board->Pic_Mousedown(kLeft, 0, 225.5f, 10);
  EXPECT_EQ(board->Index0, 1);
}

TEST_F(MouseTest, APressOffTheBoardIsAnnouncedButTouchesNoCell) {
  Load({"*.......", "........"});
  board->Pic_Mousedown(kLeft, 0, At(2), -500);
  EXPECT_EQ(listener.events, std::vector<std::string>{"Update0"});
  Move(3, 0);  // the drag enters the board
  EXPECT_EQ(board->Cell(3)->Status(), CellStatus::Pressed);
  Release(kLeft);
  EXPECT_EQ(board->Cell(3)->Status(), CellStatus::Opened);
}

// A new game dealt while a button is held: the new board takes clicks at
// once, and the release of the old press does nothing.
TEST_F(MouseTest, ANewGameForgetsTheButtonsHeldBeforeIt) {
  const std::vector<std::int16_t> held[] = {{kLeft}, {kRight}, {kLeft, kRight}, {kMiddle}};
  for (const auto& buttons : held) {
    Load({"*.......", "........"});
    for (const auto button : buttons) Press(button, 3, 1);
    board->Reset();
    const std::string fresh = Picture(*board);
    for (const auto button : buttons) Release(button);
    EXPECT_EQ(Picture(*board), fresh) << buttons.size() << " buttons, first " << buttons[0];
    EXPECT_EQ(board->FldStatus(), GameStatus::Ready);
    EXPECT_FALSE(clock.enabled);
    EXPECT_EQ(board->Mouse, 0);

    Press(kRight, 5, 0);
    EXPECT_EQ(board->Cell(5)->Status(), CellStatus::Pressed);
    Release(kRight);
    EXPECT_EQ(board->Cell(5)->Status(), CellStatus::Flagged);
  }
}

// The same while the press is still down: a second button pressed on the new
// board works alone, and the old button's release leaves it be.
TEST_F(MouseTest, AButtonPressedAfterANewGameWorksWhileTheOldOneIsStillHeld) {
  Load({"*.......", "........"});
  Press(kLeft, 3, 1);
  board->Reset();
  Press(kRight, 5, 0);
  Release(kLeft);
  EXPECT_EQ(board->Cell(5)->Status(), CellStatus::Pressed);
  Release(kRight);
  EXPECT_EQ(board->Cell(5)->Status(), CellStatus::Flagged);
  EXPECT_EQ(board->Mouse, 0);
}

}  // namespace
}  // namespace quillimer
