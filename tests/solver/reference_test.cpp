// The shipped solver against the literal advanced analysis on random boards
// of every preset level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LiteralComp2.h"
#include "PresetBoards.h"
#include "model/BoardText.h"
#include "solver/cCompute.h"

namespace quillimer {
namespace {

using reference::kLevels;
using reference::Level;
using reference::LiteralComp2;
using reference::LiteralCompute;
using reference::OpenedRandomBoard;

// Runs the shipped loops and, on the board as it stands at each call,
// compares what the shipped analyses return with a fresh simple analysis
// and with the literal advanced one. The literal analysis is slow on the
// largest boards, where automatic advanced completion makes thousands of
// calls: there only every stride-th advanced call is compared.
class CheckedCompute : public cCompute {
 public:
  explicit CheckedCompute(int stride) : stride_(stride) {}

  ActionList Comp1() override {
    ActionList shipped = cCompute::Comp1();
    fresh_.SetField(Field());
    Compare("Comp1", shipped, fresh_.Comp1());
    return shipped;
  }
  ActionList Comp2() override {
    ActionList shipped = cCompute::Comp2();
    if (advancedCalls_++ % stride_ == 0) Compare("Comp2", shipped, LiteralComp2(*Field(), nullptr));
    return shipped;
  }
  int compared = 0;

 private:
  void Compare(const char* analysis, const ActionList& shipped, const ActionList& expected) {
    ++compared;
    // One failure per run is enough: after it the boards part ways.
    if (failed_ || shipped == expected) return;
    failed_ = true;
    ADD_FAILURE() << analysis << " differs at call " << compared;
  }

  int stride_;
  int advancedCalls_ = 0;
  bool failed_ = false;
  cCompute fresh_;
};

// Small boards are cheap, so they get many seeds: among the 9 x 9 ones are
// boards on which a watch that looked only one or two steps out for changes
// would pass over a pair that has become productive.
struct Sample {
  int level;  // index into kLevels
  int seeds;
  int advancedStride;  // for AutoAdvanced; AutoSimple calls are all compared
};

class ReferenceTest : public ::testing::TestWithParam<Sample> {};

TEST_P(ReferenceTest, EveryAnalysisOfBothLoopsMatchesTheReference) {
  const Sample& sample = GetParam();
  const Level& level = kLevels[sample.level];
  for (int job : {Job::AutoSimple, Job::AutoAdvanced}) {
    for (int seed = 1; seed <= sample.seeds; ++seed) {
      SCOPED_TRACE("job " + std::to_string(job) + ", seed " + std::to_string(seed));
      auto board = OpenedRandomBoard(level, static_cast<std::uint32_t>(seed));
      const int stride = job == Job::AutoAdvanced ? sample.advancedStride : 1;
      CheckedCompute solver(stride);
      solver.Init(job, *board);
      EXPECT_GT(solver.compared, 0);
      // The job's counters came from the board's census; a full read agrees.
      const int mcnt = board->MCnt();
      const int status = board->FldStatus();
      board->CntM();
      board->ChkWin();
      EXPECT_EQ(board->MCnt(), mcnt);
      EXPECT_EQ(board->FldStatus(), status);
      if (stride != 1) continue;
      // Every call agreed, so the literal run takes the same road; run it
      // anyway to compare where both end.
      auto literalBoard = OpenedRandomBoard(level, static_cast<std::uint32_t>(seed));
      LiteralCompute literal;
      literal.Init(job, *literalBoard);
      EXPECT_EQ(BoardRows(*board), BoardRows(*literalBoard));
      EXPECT_EQ(board->FldStatus(), literalBoard->FldStatus());
      EXPECT_EQ(board->MCnt(), literalBoard->MCnt());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Solver, ReferenceTest,
                         ::testing::Values(Sample{0, 40, 1}, Sample{1, 30, 1}, Sample{2, 20, 1}, Sample{3, 10, 1},
                                           Sample{4, 6, 1}, Sample{5, 3, 1}, Sample{6, 1, 10}, Sample{7, 1, 100}),
                         [](const auto& param) { return std::string("Level") + kLevels[param.param.level].name; });

// With a listener nothing is skipped: every text of the shipped run is the
// literal run's text, the pass timings included (both read the same clocks).
TEST(Solver, TraceTextsMatchTheLiteralRun) {
  for (int job : {Job::Advanced, Job::AutoSimple, Job::AutoAdvanced}) {
    for (int seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE("job " + std::to_string(job) + ", seed " + std::to_string(seed));
      const Level& level = kLevels[seed % 3];
      std::vector<std::string> texts[2];
      float now = 0;
      const cCompute::Clock clock = [&now] { return now += 0.5f; };
      LiteralCompute literal(clock);
      cCompute shipped(clock);
      cCompute* solvers[2] = {&literal, &shipped};
      for (int k = 0; k < 2; ++k) {
        now = 0;
        auto board = OpenedRandomBoard(level, static_cast<std::uint32_t>(seed), GameClock([] { return 600.0f; }));
        solvers[k]->SetReportHandler([&texts, k](const std::string& Str) { texts[k].push_back(Str); });
        solvers[k]->Init(job, *board);
      }
      EXPECT_GT(texts[0].size(), 2u);
      EXPECT_TRUE(texts[0] == texts[1]);
    }
  }
}

}  // namespace
}  // namespace quillimer
