// The advanced analysis on small boards, with its trace texts.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "BoardBuilder.h"
#include "Marks.h"
#include "solver/PairAnalysis.h"
#include "solver/cCompute.h"

namespace quillimer {
namespace {

using testing::BuildBoard;
using testing::Marks;

struct Comp2Case {
  const char* name;
  std::vector<std::string_view> board;
  const char* marks;
  std::vector<std::string> reports;
};

class Comp2Test : public ::testing::TestWithParam<Comp2Case> {};

TEST_P(Comp2Test, MarksTheFirstPairThatProvesAnythingAndTracesEveryStep) {
  const Comp2Case& c = GetParam();
  auto board = BuildBoard(c.board);
  cCompute solver;
  std::vector<std::string> reports;
  solver.SetReportHandler([&](const std::string& Str) { reports.push_back(Str); });
  solver.SetField(board.get());
  EXPECT_EQ(Marks(solver.Comp2(), *board), c.marks);
  EXPECT_EQ(reports, c.reports);
}

INSTANTIATE_TEST_SUITE_P(
    Solver, Comp2Test,
    ::testing::Values(
        // P1 (index 0) has one mine among 8 and 9; P2 (index 1) has one among
        // 8, 9 and 10, so 10 is clear. The pair (0, 2) is never looked at.
        Comp2Case{"OneOfTwoClearsTheThird",
                  {"ooo.....", "*......."},
                  "--------\n--o-----\n",
                  {"-- 2 ----------------------\r\n-- P1: 0  x,y: 0,0\r\nP1Un: 8 9 \r\nP1Nr: 1\r\nP2Li: 1 2 ",
                   "-- P2: 1  x,y: 1,0\r\nP2Un: 8 9 10 \r\nP2Nr: 1\r\nP12Un(3)\r\nSol(7)\r\nSol(1)\r\n"
                   "0: 100\r\n1: 010\r\nP:8\t2 Ch: 1\r\nP:9\t2 Ch: 1\r\nP:10\t2 Ch: 0"}},
        // Two mines among 1, 8 and 9 but only one among 8 and 9: 1 is a mine.
        Comp2Case{"TwoOfThreeFlagsTheOutsideCell",
                  {"o*......", "*.......", "oo......"},
                  "-f------\n--------\n--------\n",
                  {"-- 2 ----------------------\r\n-- P1: 0  x,y: 0,0\r\nP1Un: 1 8 9 \r\nP1Nr: 2\r\nP2Li: 16 17 ",
                   "-- P2: 16  x,y: 0,2\r\nP2Un: 8 9 \r\nP2Nr: 1\r\nP12Un(3)\r\nSol(7)\r\nSol(1)\r\n"
                   "0: 110\r\n1: 101\r\nP:1\t2 Ch: 2\r\nP:8\t2 Ch: 1\r\nP:9\t2 Ch: 1"}},
        // No opened cell touches the covered neighbours of the 1: no pair.
        Comp2Case{"NoPartner",
                  {"o*......", "........"},
                  "--------\n--------\n",
                  {"-- 2 ----------------------\r\n-- P1: 0  x,y: 0,0\r\nP1Un: 1 8 9 \r\nP1Nr: 1\r\nP2Li: -1 "}},
        // A wrong flag next to two blank cells leaves both counts at -1: no
        // arrangement agrees, only arrangement 0 is kept, and every cell of U
        // is marked to open.
        Comp2Case{"ContradictionOpensEverything",
                  {"of......", ".o......"},
                  "--o-----\no-o-----\n",
                  {"-- 2 ----------------------\r\n-- P1: 0  x,y: 0,0\r\nP1Un: 8 \r\nP1Nr: -1\r\nP2Li: 9 ",
                   "-- P2: 9  x,y: 1,1\r\nP2Un: 2 8 10 \r\nP2Nr: -1\r\nP12Un(3)\r\nSol(7)\r\nSol(0)\r\n"
                   "0: 000\r\nP:8\t1 Ch: 0\r\nP:2\t1 Ch: 0\r\nP:10\t1 Ch: 0"}}),
    [](const auto& param) { return std::string(param.param.name); });

// U holds l1's own cells, the shared ones, then l2's own.
TEST(Solver, JointListKeepsTheOrderOfBothLists) {
  std::vector<int> u{99};  // what a pair before left behind
  GetP12Un({5, 3, 9, 1}, {9, 7, 5}, u);
  EXPECT_EQ(u, (std::vector<int>{3, 1, 5, 9, 7}));
  GetP12Un({4}, {4}, u);
  EXPECT_EQ(u, std::vector<int>{4});
}

// Only the arrangements that meet both counts, ascending, over l1's own
// positions (0), the shared ones (1, 2) and l2's own (3, 4).
TEST(Solver, ChkSolListsOnlyTheArrangementsThatMeetBothCounts) {
  EXPECT_EQ(ChkSol(5, 3, 4, 2, 2), (std::vector<int>{0b00110, 0b01011, 0b01101, 0b10011, 0b10101}));
  EXPECT_EQ(ChkSol(3, 3, 3, 4, 4), std::vector<int>{0});
  EXPECT_EQ(ChkSol(2, 1, 1, 0, 0), std::vector<int>{0});
}

// The counts worked out from the run sizes are those of the listed
// arrangements, for every shape of U and every pair of counts, the
// impossible ones (negative, too high) included.
TEST(Solver, CountMinesAgreesWithTheListedArrangements) {
  std::vector<int> counts;
  for (int own1 = 0; own1 <= 5; ++own1) {
    for (int shared = 0; shared <= 5; ++shared) {
      for (int own2 = 0; own2 <= 5; ++own2) {
        const int n = own1 + shared + own2;
        const int nL1 = own1 + shared;
        const int nL2 = shared + own2;
        for (int r1 = -1; r1 <= nL1 + 1; ++r1) {
          for (int r2 = -1; r2 <= nL2 + 1; ++r2) {
            const std::vector<int> sol = ChkSol(n, nL1, nL2, r1, r2);
            std::vector<int> expected(static_cast<std::size_t>(n), 0);
            for (int arrangement : sol) {
              for (int j = 0; j < n; ++j) expected[j] += (arrangement >> j) & 1;
            }
            const int arrangements = CountMines(n, nL1, nL2, r1, r2, counts);
            ASSERT_EQ(arrangements, static_cast<int>(sol.size())) << own1 << " " << shared << " " << own2;
            ASSERT_EQ(counts, expected) << own1 << " " << shared << " " << own2 << " r " << r1 << " " << r2;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace quillimer
