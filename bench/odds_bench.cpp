// Mine probabilities on positions where automatic simple completion stops,
// opened from a blank cell as a first click would: Expert and the largest
// level. Each iteration analyses every position once; the counters give the
// median and the slowest position, since one slow position matters more
// than the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "PresetBoards.h"
#include "model/cField.h"
#include "solver/cCompute.h"
#include "solver/odds/MineOdds.h"
#include "solver/odds/VisibleBoard.h"

namespace {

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
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(AnalyseOdds(position));
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  Report(state, std::move(ms));
}

BENCHMARK(BM_Odds)->Arg(2)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace
