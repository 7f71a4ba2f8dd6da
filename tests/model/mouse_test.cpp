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

TEST_F(MouseTest, DraggingOffTheBoardAboveOrBelowKeepsTheLastCell) {
  Load({"*.......", "........"});
  Press(kLeft, 3, 1);
  board->Pic_MouseMove(0, 0, At(3), -300);
  board->Pic_MouseMove(0, 0, At(3), At(2));
  EXPECT_EQ(board->Index0, 11);
  EXPECT_EQ(board->Cell(11)->Status(), CellStatus::Pressed);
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

}  // namespace
}  // namespace quillimer
