// Mine probabilities on positions where automatic simple completion stops,
// opened from a blank cell as a first click would: Expert and the largest
// level; the update after one move; and how well the figures are
// calibrated. The counters are per position, in processor time. Each iteration analyses every position once; the counters give the
// median and the slowest position, since one slow position matters more
// than the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <random>
#include <vector>

#include "OddsReference.h"
#include "PresetBoards.h"
#include "model/cField.h"
#include "solver/cCompute.h"
#include "solver/odds/Hint.h"
#include "solver/odds/MineOdds.h"
#include "solver/odds/VisibleBoard.h"

namespace {

// This thread's processor time in milliseconds: on a busy machine the wall
// clock says more about the other processes than about the analysis.
double ThreadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

using quillimer::AnalyseOdds;
using quillimer::VisibleBoard;
using quillimer::reference::kLevels;

constexpr int kPositions = 20;

// The positions of a level, built once.
const std::vector<VisibleBoard>& Positions(int level) {
  static std::vector<std::vector<VisibleBoard>> built(kLevels.size());
  auto& positions = built[static_cast<std::size_t>(level)];
  for (std::uint32_t seed = 1; positions.size() < kPositions; ++seed) {
    auto board = quillimer::reference::OpenedRandomBoard(kLevels[static_cast<std::size_t>(level)], seed);
    quillimer::cCompute solver;
    solver.Init(quillimer::Job::AutoSimple, *board);
    if (board->FldStatus() == quillimer::GameStatus::Playing) positions.push_back(quillimer::SeeBoard(*board));
  }
  return positions;
}

void Report(benchmark::State& state, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["max_ms"] = ms.back();
}

void BM_Odds(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  state.SetLabel(kLevels[static_cast<std::size_t>(level)].name);
  const auto& positions = Positions(level);
  std::vector<double> ms;
  for (auto _ : state) {
    for (const VisibleBoard& position : positions) {
      const double start = ThreadMs();
      benchmark::DoNotOptimize(AnalyseOdds(position));
      ms.push_back(ThreadMs() - start);
    }
  }
  Report(state, std::move(ms));
}

BENCHMARK(BM_Odds)->Arg(2)->Arg(7)->Unit(benchmark::kMillisecond);

// One move after each position of the largest level: the safest covered cell
// opened (a position where it is a mine is skipped), then the analysis of
// the new board with what the last one learnt, as the window runs it after
// every move.
void BM_OddsAfterMove(benchmark::State& state) {
  const int level = 7;
  state.SetLabel(kLevels[level].name);
  struct Move {
    VisibleBoard before, after;
  };
  std::vector<Move> moves;
  for (std::uint32_t seed = 1; moves.size() < kPositions; ++seed) {
    auto board = quillimer::reference::OpenedRandomBoard(kLevels[level], seed);
    quillimer::cCompute solver;
    solver.Init(quillimer::Job::AutoSimple, *board);
    if (board->FldStatus() != quillimer::GameStatus::Playing) continue;
    Move move{quillimer::SeeBoard(*board), {}};
    const int cell = quillimer::SafestCell(*board);
    if (cell < 0 || board->Cell(cell)->Mine()) continue;
    board->ChkCell(cell);
    move.after = quillimer::SeeBoard(*board);
    moves.push_back(std::move(move));
  }
  std::vector<double> ms;
  for (auto _ : state) {
    for (const Move& move : moves) {
      quillimer::OddsCache cache;
      AnalyseOdds(move.before, quillimer::kGroupBudget, &cache);
      const double start = ThreadMs();
      benchmark::DoNotOptimize(AnalyseOdds(move.after, quillimer::kGroupBudget, &cache));
      ms.push_back(ThreadMs() - start);
    }
  }
  Report(state, std::move(ms));
}

// Calibration: Expert games played by the figures (every certainly safe
// cell opened, else the least likely mine). Of the cells shown at 20 to 30 %
// in all the positions met, the share that were mines.
void BM_OddsCalibration(benchmark::State& state) {
  const auto& level = kLevels[2];
  state.SetLabel(level.name);
  std::mt19937 random(2026);
  long shown = 0, mines = 0;
  double expected = 0;
  for (auto _ : state) {
    for (int game = 0; game < 200; ++game) {
      quillimer::reference::PlayedGame played(level.columns, level.rows, level.mines, random);
      const int cells = level.columns * level.rows;
      played.Open(std::uniform_int_distribution<int>(0, cells - 1)(random));
      while (!played.Lost() && !played.Cleared()) {
        const auto odds = AnalyseOdds(played.Seen());
        std::vector<int> safe;
        int safest = -1;
        for (int i = 0; i < cells; ++i) {
          const quillimer::CellOdds& o = odds[static_cast<std::size_t>(i)];
          if (o.kind == quillimer::CellOdds::Kind::Safe) safe.push_back(i);
          if (o.kind != quillimer::CellOdds::Kind::Odds) continue;
          if (o.mine >= 0.2 && o.mine < 0.3) {
            ++shown;
            mines += played.Mine(i);
            expected += o.mine;
          }
          if (safest < 0 || o.mine < odds[static_cast<std::size_t>(safest)].mine) safest = i;
        }
        if (safe.empty() && safest >= 0) safe.push_back(safest);
        if (safe.empty()) break;
        for (int i : safe) played.Open(i);
      }
    }
  }
  state.counters["cells_20_30"] = static_cast<double>(shown);
  state.counters["mine_share"] = shown ? static_cast<double>(mines) / static_cast<double>(shown) : 0;
  state.counters["mean_shown"] = shown ? expected / static_cast<double>(shown) : 0;
}

BENCHMARK(BM_OddsAfterMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OddsCalibration)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
