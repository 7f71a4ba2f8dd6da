// The moves that name a cell (keyboard, screen reader) against the mouse
// clicks they stand for: the same board, counters, clock and events.
#include <gtest/gtest.h>

#include <cctype>

#include "BoardBuilder.h"
#include "Fakes.h"
#include "model/cField.h"

namespace quillimer {
namespace {

using testing::BuildBoard;
using testing::FakeClockControl;
using testing::Picture;
using testing::RecordingListener;
using testing::RecordingSurface;

// Named constants for the two buttons, so the desk's Press calls read like the clicks they stand
// for.
constexpr std::int16_t kLeft = Button::Left, kRight = Button::Right;

// A board with its surface, clock and listener.
struct Desk {
  // Both desks in a test are built from the same rows. Their surface, clock and listener are wired
  // in before the first move, so nothing the move records is lost.
  explicit Desk(const std::vector<std::string_view>& rows) : board(BuildBoard(rows)) {
    board->Pic = &surface;
    board->Timer1 = &clock;
    // Size 2 matches At's spacing of 225 units per cell. Another size would make Press land on the
    // wrong cells.
    board->SetSize(2);
    board->SetListener(&listener);
  }
  // Gives a point 112 units into a cell of 225, so a click falls inside the cell and not on its
  // border.
  static float At(int cell) { return static_cast<float>(cell * 225 + 112); }
  void Press(std::int16_t button, int index) {
    // The index is split into column and row. On an 8-wide board, cell 9 becomes column 1, row 1,
    // clicked at (337, 337).
    board->Pic_Mousedown(button, 0, At(index % board->Xx()), At(index / board->Xx()));
  }
  void Release(std::int16_t button) { board->Pic_MouseUp(button, 0, 0, 0); }
  // The events after the press, which a key has no counterpart for.
  std::vector<std::string> EventsAfterPress() const {
    std::vector<std::string> events;
    for (const std::string& event : listener.events) {
      // Every "Update0" entry is dropped. What is left must equal the key desk's log exactly, in
      // the same order.
      if (event != "Update0") events.push_back(event);
    }
    return events;
  }

  RecordingSurface surface;
  FakeClockControl clock;
  RecordingListener listener;
  std::unique_ptr<cField> board;
};

struct MoveCase {
  const char* what;
  std::vector<std::string_view> rows;
  int cell;
  // Chooses both the key call and the mouse button, so the two desks always make the same kind of
  // move.
  bool flag;  // FlagCell and the right button, else PressCell and the left
  bool chord;  // the mouse needs both buttons for it
  // The board's Picture after the move, one newline-ended line per row.
  std::string after;
};

class CellMovesTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(CellMovesTest, ActsAsTheClickItStandsFor) {
  const MoveCase& c = GetParam();
  Desk keys(c.rows), mouse(c.rows);
  if (c.flag) {
    keys.board->FlagCell(c.cell);
  } else {
    keys.board->PressCell(c.cell);
  }
  const std::int16_t button = c.flag ? kRight : kLeft;
  mouse.Press(button, c.cell);
  // The right button goes down while the left is still held, which is what turns the left press
  // into a chord.
  if (c.chord) mouse.Press(kRight, c.cell);
  // With both buttons the first release chords; the second is a move of its own.
  mouse.Release(button);

  EXPECT_EQ(Picture(*keys.board), c.after);
  EXPECT_EQ(Picture(*keys.board), Picture(*mouse.board));
  EXPECT_EQ(keys.board->FldStatus(), mouse.board->FldStatus());
  EXPECT_EQ(keys.board->MCnt(), mouse.board->MCnt());
  EXPECT_EQ(keys.clock.enabled, mouse.clock.enabled);
  EXPECT_EQ(keys.surface.enabled, mouse.surface.enabled);
  EXPECT_EQ(keys.listener.events, mouse.EventsAfterPress());
  // Moves made by key must leave the board with no mouse button recorded as held.
  EXPECT_EQ(keys.board->Mouse, 0);
}

// Each case names its expected picture. For a number short of its flags, the 3 beside a single
// flag opens nothing, so only the pressed cell changes.
INSTANTIATE_TEST_SUITE_P(
    Moves, CellMovesTest,
    ::testing::Values(
        MoveCase{"press floods from a blank cell", {"*.......", "........"}, 7, false, false,
                 "#1......\n#1......\n"},
        MoveCase{"press on a mine loses", {"*.......", "........"}, 0, false, false, "*#######\n########\n"},
        MoveCase{"press leaves a flag alone", {"F.......", "........"}, 0, false, false, "F#######\n########\n"},
        MoveCase{"press chords a number with its flags", {"F.......", ".o......", "........"}, 9, false, true,
                 "F1......\n11......\n........\n"},
        MoveCase{"press on a number short of flags opens nothing", {"**......", ".o......", "F......."}, 9, false,
                 true, "########\n#3######\nF#######\n"},
        MoveCase{"flag marks a covered cell", {"*.......", "........"}, 3, true, false, "###F####\n########\n"},
        MoveCase{"flag lifts a flag", {"F.......", "........"}, 0, true, false, "########\n########\n"},
        MoveCase{"flag on the last mine wins", {"*ooooooo", "oooooooo"}, 0, true, false, "F1......\n11......\n"},
        MoveCase{"flag leaves an opened cell alone", {"*o......", "........"}, 1, true, false,
                 "#1######\n########\n"}),
    [](const ::testing::TestParamInfo<MoveCase>& param) {
      std::string name;
      // Test names may hold only letters, digits and underscores. "press on a mine loses" becomes
      // "press_on_a_mine_loses".
      for (const char* p = param.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

TEST(CellMovesEditTest, EditModeTogglesTheMineAndReportsIt) {
  Desk desk({"*.......", "........"});
  // The events from turning edit mode on are cleared, so only the two toggles are counted below.
  desk.board->SetEdit(true);
  desk.listener.events.clear();
  desk.board->PressCell(2);
  desk.board->FlagCell(3);
  EXPECT_TRUE(desk.board->Cell(2)->Mine());
  EXPECT_TRUE(desk.board->Cell(3)->Mine());
  // One mine at the start, plus cells 2 and 3, gives 3. The mine counter follows the total, and
  // each toggle raises one "Update1".
  EXPECT_EQ(desk.board->MTot(), 3);
  EXPECT_EQ(desk.board->MCnt(), 3);
  EXPECT_EQ(desk.board->FldStatus(), GameStatus::Ready);  // no move was made
  EXPECT_EQ(desk.listener.events, (std::vector<std::string>{"Update1", "Update1"}));
}

TEST(CellMovesEditTest, CellsOffTheBoardAreIgnored) {
  Desk desk({"*.......", "........"});
  // On this 8 by 2 board, -1 and 16 lie just outside the cells 0 to 15. They must change nothing,
  // raise no event and leave the clock off.
  for (int cell : {-1, 16}) {
    desk.board->PressCell(cell);
    desk.board->FlagCell(cell);
  }
  EXPECT_EQ(Picture(*desk.board), "########\n########\n");
  EXPECT_TRUE(desk.listener.events.empty());
  EXPECT_FALSE(desk.clock.enabled);
}

}  // namespace
}  // namespace quillimer
