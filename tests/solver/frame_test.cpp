// The solver's frame: Init, the simple analysis, carrying out a list and the
// chord-all pass.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "BoardBuilder.h"
#include "Fakes.h"
#include "Marks.h"
#include "model/CellStatus.h"
#include "solver/BusyPointer.h"
#include "solver/cCompute.h"

namespace quillimer {
namespace {

using testing::BuildBoard;
using testing::Marks;
using testing::Picture;

struct Comp1Case {
  const char* name;
  std::vector<std::string_view> board;
  int pressed;  // a cell given the pressed look first, or -1
  const char* marks;
};

class Comp1Test : public ::testing::TestWithParam<Comp1Case> {};

TEST_P(Comp1Test, MarksWhatOneNumberProves) {
  const Comp1Case& c = GetParam();
  auto board = BuildBoard(c.board);
  if (c.pressed >= 0) board->Cell(c.pressed)->Check(CheckAction::TogglePressed, *board);
  cCompute solver;
  solver.SetField(board.get());
  EXPECT_EQ(Marks(solver.Comp1(), *board), c.marks);
}

INSTANTIATE_TEST_SUITE_P(
    Solver, Comp1Test,
    ::testing::Values(
        // The 3 sees two flags and two covered cells: 2 + 2 is not 3 and one
        // mine is left, so nothing is proved. Its neighbour 2 proves nothing
        // either.
        Comp1Case{"ThreeWithTwoFlagsAndTwoCovered", {"FoF*....", "*.o....."}, -1, "--------\n--------\n"},
        // The pressed cell counts as neither covered nor flagged, so the one
        // covered cell must be the mine.
        Comp1Case{"PressedNeighbourIsNotCounted", {"o*......", ".o......"}, 8, "-f------\n--------\n"},
        Comp1Case{"TwoWithTwoFlagsOpensTheRest", {"FoF.....", "........"}, -1, "--------\nooo-----\n"},
        // The wrong flag makes the 2 at index 1 open the mine at index 0; the
        // 2 at index 8 flags it, and the higher index wins.
        Comp1Case{"HigherIndexWins", {"*of.....", "oF......"}, -1, "f-------\n--o-----\n"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Solver, NoOpenedNumberGivesTheSingleEmptyEntryAndApplyOnlyEndsTheMove) {
  auto board = BuildBoard({"*.......", "........"});
  testing::RecordingListener listener;
  board->SetListener(&listener);
  cCompute solver;
  solver.SetField(board.get());
  EXPECT_EQ(solver.Comp1().Entries(), std::vector<int>{0});
  solver.ApplyComp(Mode::Simple);
  EXPECT_EQ(Picture(*board), "########\n########\n");
  EXPECT_EQ(listener.events, std::vector<std::string>{"Update1"});
}

// Flags are recounted and the win is noticed at the end of the pass.
TEST(Solver, ApplyCompFlagsThenRecountsAndWins) {
  auto board = BuildBoard({"o*oooooo", "oooooooo"});
  cCompute solver;
  solver.SetField(board.get());
  ActionList list;
  list.Mark(1, Action::Flag);
  ASSERT_EQ(solver.Comp1(), list);
  solver.ApplyComp(Mode::Simple);
  EXPECT_EQ(Picture(*board), "1F1.....\n111.....\n");
  EXPECT_EQ(board->MCnt(), 0);
  EXPECT_EQ(board->FldStatus(), GameStatus::Won);
}

// The wrong flag lets the 1 open its other neighbours: the first one floods
// the blank region, and the mine explodes.
TEST(Solver, ApplyCompOpensAMineBehindAWrongFlagAndLoses) {
  auto board = BuildBoard({"fo......", "*......."});
  cCompute solver;
  solver.Init(Job::Simple, *board);
  EXPECT_EQ(Picture(*board), "F1......\n*1......\n");
  EXPECT_EQ(board->FldStatus(), GameStatus::Lost);
}

// The wrong flag satisfies the 1, whose chord hits the mine. The pass ends
// like every job, so the loss shows at once.
TEST(Solver, ChordAllFollowsItsOwnOpeningsAndEndsWithTheWinTest) {
  auto board = BuildBoard({"fo.o....", "*..*...."});
  testing::RecordingListener listener;
  board->SetListener(&listener);
  cCompute solver;
  solver.Init(Job::ChordAll, *board);
  EXPECT_EQ(Picture(*board), "F111####\n*11#####\n");
  EXPECT_EQ(board->FldStatus(), GameStatus::Lost);
  EXPECT_EQ(listener.events.back(), "Update1");
}

class RecordingPointer : public BusyPointer {
 public:
  void SetBusy(bool busy) override { calls.push_back(busy); }
  std::vector<bool> calls;
};

TEST(Solver, InitRunsOneJobUnderTheBusyPointerAndLetsGoOfTheBoard) {
  for (int job : {-1, 0, 1, 2, 3, 4, 5}) {
    SCOPED_TRACE(job);
    auto board = BuildBoard({"o*......", "oo......"});
    RecordingPointer pointer;
    cCompute solver;
    solver.SetBusyPointer(&pointer);
    solver.Init(job, *board);
    EXPECT_EQ(pointer.calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(solver.Field(), nullptr);
    const bool runs = job >= Job::ChordAll && job <= Job::AutoAdvanced;
    // Chord-all has no flag to chord against here; every analysis flags the mine.
    const bool flags = runs && job != Job::ChordAll;
    EXPECT_EQ(board->Cell(1)->Status(), flags ? CellStatus::Flagged : CellStatus::Covered);
  }
}

}  // namespace
}  // namespace quillimer
