// Automatic completion: the loops, their pass lines and the clock they wait on.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "BoardBuilder.h"
#include "solver/TraceText.h"
#include "solver/WaitTick.h"
#include "solver/cCompute.h"

namespace quillimer {
namespace {

using testing::BuildBoard;
using testing::Picture;

// A solver clock that steps by a quarter second at every reading, and a
// board clock that stands still: each pass then lasts 0.25 s (WaitTick reads
// three times, the pass end once) in a game 36000.5 s old.
class AutoTest : public ::testing::Test {
 protected:
  std::unique_ptr<cField> Board(const std::vector<std::string_view>& rows) {
    boardNow_ = 0;
    auto board = BuildBoard(rows, GameClock([this] { return boardNow_; }));
    board->SetFldStatus(GameStatus::Playing);
    boardNow_ = 36000.5f;
    return board;
  }
  // Runs the job and keeps the lines of the loops, leaving out the texts
  // of the advanced analysis.
  std::vector<std::string> LoopLines(int job, cField& board) {
    float now = 100;
    cCompute solver([&now] { return now += 0.25f; });
    std::vector<std::string> lines;
    solver.SetReportHandler([&](const std::string& Str) {
      if (Str.rfind("--", 0) != 0) lines.push_back(Str);
    });
    solver.Init(job, board);
    return lines;
  }

 private:
  float boardNow_ = 0;
};

TEST_F(AutoTest, NothingToProveStopsAfterOneRound) {
  auto board = Board({"o*......", "........"});
  EXPECT_EQ(LoopLines(Job::AutoSimple, *board),
            (std::vector<std::string>{"ScriptA\r\n:time: 36000.5\t:Sum: 0", "=Comp1: 0.25\r\n:time: 36000.5\t:Sum: 1",
                                      "=Comp2: 0.25\r\n:time: 36000.5\t:Sum: 1"}));
  EXPECT_EQ(LoopLines(Job::AutoAdvanced, *board),
            (std::vector<std::string>{"ScriptB\r\n:time: 36000.5\t:Sum: 0", "=Comp2: 0.25\r\n:time: 36000.5\t:Sum: 1"}));
}

// The simple pass finds nothing, the advanced one opens a blank cell whose
// flood fill leaves only the mine, simple passes flag it (the sum grows by
// 2) and find nothing more, and the advanced pass after them ends the loop.
// An advanced pass reports the sum of the simple pass before it.
TEST_F(AutoTest, AutoSimpleFallsBackToOneAdvancedPassAndReturnsToSimplePasses) {
  auto board = Board({"ooo.....", "*......."});
  EXPECT_EQ(LoopLines(Job::AutoSimple, *board),
            (std::vector<std::string>{"ScriptA\r\n:time: 36000.5\t:Sum: 0", "=Comp1: 0.25\r\n:time: 36000.5\t:Sum: 3",
                                      "=Comp2: 0.25\r\n:time: 36000.5\t:Sum: 3", "=Comp1: 0.25\r\n:time: 36000.5\t:Sum: 15",
                                      "=Comp1: 0.25\r\n:time: 36000.5\t:Sum: 17",
                                      "=Comp2: 0.25\r\n:time: 36000.5\t:Sum: 17"}));
  EXPECT_EQ(Picture(*board), "11......\nF1......\n");
  EXPECT_EQ(board->FldStatus(), GameStatus::Won);
}

// A wrong flag makes the two 1s open the mine and a safe 1 in the same pass:
// -1 and +1 leave the sum as it was, so the simple passes stop, and the
// advanced pass finds nothing either.
TEST_F(AutoTest, APassWhoseChangesCancelOutCountsAsNoChange) {
  auto board = Board({"fo.*....", "*oo....."});
  EXPECT_EQ(LoopLines(Job::AutoSimple, *board),
            (std::vector<std::string>{"ScriptA\r\n:time: 36000.5\t:Sum: 0", "=Comp1: 0.25\r\n:time: 36000.5\t:Sum: 5",
                                      "=Comp2: 0.25\r\n:time: 36000.5\t:Sum: 5"}));
  EXPECT_EQ(Picture(*board), "F11#####\n*11#####\n");
  EXPECT_EQ(board->FldStatus(), GameStatus::Lost);
}

TEST(Solver, WaitTickReturnsTheReadingAfterTheClockStepped) {
  const std::vector<float> readings{10, 10, 10, 10.5f, 11, 12};
  std::size_t next = 0;
  EXPECT_EQ(WaitTick([&] { return readings[next++]; }), 11.0f);
  EXPECT_EQ(next, 5u);
}

TEST(Solver, TraceNumbersHaveUpToSevenSignificantDigits) {
  const std::vector<std::pair<float, std::string>> table{
      {0.0f, "0"},          {1.0f, "1"},           {0.25f, "0.25"},         {36000.5f, "36000.5"},
      {86399.99f, "86399.99"}, {123.456789f, "123.4568"}, {1234567.8f, "1234568"}, {0.000015f, "0.000015"},
      {-2.5f, "-2.5"},      {1e7f, "10000000"}};
  for (const auto& [value, text] : table) EXPECT_EQ(TraceNumber(value), text) << value;
}

}  // namespace
}  // namespace quillimer
