/*
 * Checks how ParseStep turns step text into a Step, either a cell move with X and Y or a solver
 * job in nAlg, how OnBoard bounds a step's cell, and the text PrintBoard and OddsText give for a
 * board and for a cell's odds.
 */
#include <gtest/gtest.h>

#include "BoardBuilder.h"
#include "cli/BoardPrint.h"
#include "cli/ProbabilityPrint.h"
#include "cli/Step.h"
#include "solver/cCompute.h"
#include "solver/odds/MineOdds.h"

namespace quillimer {
namespace {

using Kind = Step::Kind;

TEST(ParseStep, ReadsMovesAndJobs) {
  struct Row {
    const char* text;
    Kind kind;
    int x, y, nAlg;
  };
  // Leading zeros are accepted, so "open:007,01" is 7,1; job steps carry 0,0 and their Job in
  // nAlg, while autoexact is its own kind with nAlg 0.
  const Row rows[] = {
      {"open:3,4", Kind::Open, 3, 4, 0},
      {"flag:0,0", Kind::Flag, 0, 0, 0},
      {"chord:254,165", Kind::Chord, 254, 165, 0},
      {"open:007,01", Kind::Open, 7, 1, 0},
      {"simple", Kind::Compute, 0, 0, Job::Simple},
      {"advanced", Kind::Compute, 0, 0, Job::Advanced},
      {"chordall", Kind::Compute, 0, 0, Job::ChordAll},
      {"autosimple", Kind::Compute, 0, 0, Job::AutoSimple},
      {"autoadvanced", Kind::Compute, 0, 0, Job::AutoAdvanced},
      {"autoexact", Kind::AutoExact, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const StepParse parsed = ParseStep(row.text);
    ASSERT_TRUE(parsed.step) << parsed.reason;
    EXPECT_EQ(parsed.step->kind, row.kind);
    EXPECT_EQ(parsed.step->X, row.x);
    EXPECT_EQ(parsed.step->Y, row.y);
    EXPECT_EQ(parsed.step->nAlg, row.nAlg);
  }
}

TEST(ParseStep, RefusesMalformedSteps) {
  // Refused: missing or extra parts, signs, spaces, decimals, upper case, unknown words and
  // arguments on a job.
  for (const char* text : {"", "open", "open:", "open:1", "open:1,", "open:,1", "open:-1,0", "open:+1,0", "open:1,2,3",
                           "open: 1,2", "open:1.0,2", "OPEN:1,2", "click:1,2", "simple:1", "Simple", "auto"}) {
    SCOPED_TRACE(text);
    const StepParse parsed = ParseStep(text);
    EXPECT_FALSE(parsed.step);
    EXPECT_FALSE(parsed.reason.empty());
  }
}

TEST(ParseStep, HugeCoordinatesParseButLieOffEveryBoard) {
  // Twenty digits overflow any int, yet the parse succeeds; it is OnBoard that rejects the cell,
  // even on the largest board of 255 x 166.
  const StepParse parsed = ParseStep("flag:99999999999999999999,0");
  ASSERT_TRUE(parsed.step);
  EXPECT_FALSE(OnBoard(*parsed.step, 255, 166));
}

TEST(OnBoard, TakesColumnsAndRowsFromZero) {
  // Columns run from 0 to width - 1 and rows from 0 to height - 1, so 7,1 fits 8 x 2 but 8,0 and
  // 0,2 do not; job steps pass.
  EXPECT_TRUE(OnBoard(*ParseStep("open:7,1").step, 8, 2));
  EXPECT_FALSE(OnBoard(*ParseStep("open:8,0").step, 8, 2));
  EXPECT_FALSE(OnBoard(*ParseStep("open:0,2").step, 8, 2));
  EXPECT_TRUE(OnBoard(*ParseStep("autoadvanced").step, 8, 2));
  EXPECT_TRUE(OnBoard(*ParseStep("autoexact").step, 8, 2));
}

TEST(PrintBoard, HeadsTheRowsWithStatusAndCounters) {
  auto board = testing::BuildBoard({
      "Fo.....x",
      "f.......",
  });
  board->SetFldStatus(2);
  // F and f both print as F, the o at 1,0 shows its 1 for the mine at 0,0, and x shows as *; left
  // is the 2 mines less the 2 flags.
  EXPECT_EQ(PrintBoard(*board), "status 2 mines 2 left 0\nF1#####*\nF#######\n");
}

// Only the Safe and Mine kinds print as "0" and "1"; Odds are rounded to six decimals but held
// within 0.000001 and 0.999999, so 1e-9 prints as 0.000001 and a printed 0 or 1 always means a
// certain cell.
TEST(OddsText, OnlyACertainCellShowsZeroOrOne) {
  using K = CellOdds::Kind;
  const struct {
    CellOdds odds;
    const char* text;
  } rows[] = {
      {{K::Safe, 0}, "0"},
      {{K::Mine, 1}, "1"},
      {{K::Unknown, 0}, "?"},
      {{K::Odds, 0.5}, "0.500000"},
      {{K::Odds, 1.0 / 3}, "0.333333"},
      {{K::Odds, 2.0 / 3}, "0.666667"},
      {{K::Odds, 1e-9}, "0.000001"},
      {{K::Odds, 0.0000014}, "0.000001"},
      {{K::Odds, 0.0000016}, "0.000002"},
      {{K::Odds, 1 - 1e-9}, "0.999999"},
  };
  // The mine value is printed on failure to show which row failed.
  for (const auto& row : rows) EXPECT_EQ(OddsText(row.odds), row.text) << row.odds.mine;
}

}  // namespace
}  // namespace quillimer
