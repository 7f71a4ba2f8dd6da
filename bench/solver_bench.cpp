// Automatic completion on the preset levels: the shipped solver, the same
// loops running the literal advanced analysis, and the literal analysis as
// the solver first ran it, with a listener.
#include <benchmark/benchmark.h>

#include <string>

#include "LiteralComp2.h"
#include "PresetBoards.h"
#include "files/MineMapFile.h"
#include "model/Random.h"
#include "model/cField.h"
#include "solver/cCompute.h"

namespace {

using quillimer::cCompute;
using quillimer::Job::AutoAdvanced;
using quillimer::Job::AutoSimple;
using quillimer::reference::kLevels;
using quillimer::reference::LiteralCompute;

// The literal analysis with a listener, as the solver first ran: every pass
// waits for the clock to step, nothing is skipped and every trace text is
// built (and dropped).
class AsWritten : public LiteralCompute {
 public:
  AsWritten() {
    SetReportHandler([](const std::string&) {});
  }
};

// One job on a fresh board of the level (argument 0) opened at a blank cell;
// building the board is not timed.
template <class Solver>
void RunJob(benchmark::State& state, int job) {
  const auto& level = kLevels[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(level.name);
  Solver solver;
  for (auto _ : state) {
    state.PauseTiming();
    auto board = quillimer::reference::OpenedRandomBoard(level, 1);
    state.ResumeTiming();
    solver.Init(job, *board);
  }
}

// The board quillimer-cli is timed on: the largest level's layout for seed
// 1, read back from its map file and opened at its largest blank region.
std::unique_ptr<quillimer::cField> CliBoard() {
  using namespace quillimer;
  const auto layout = reference::OpenedRandomBoard(kLevels.back(), 1);
  // The board holds its generator; nothing draws from it during a job.
  static Random random;
  auto board = BuildField(*ReadMineMap(WriteMineMap(*layout)).map, "bench", random);
  board->ChkCell(reference::LargestBlankRegion(*layout));
  board->SetFldStatus(GameStatus::Playing);
  board->ChkWin();
  return board;
}

// One job on the command-line tool's board; building it is not timed.
void RunCliJob(benchmark::State& state, int job) {
  cCompute solver;
  for (auto _ : state) {
    state.PauseTiming();
    auto board = CliBoard();
    state.ResumeTiming();
    solver.Init(job, *board);
  }
}

void BM_CliAutoSimple(benchmark::State& state) { RunCliJob(state, AutoSimple); }
void BM_CliAutoAdvanced(benchmark::State& state) { RunCliJob(state, AutoAdvanced); }
BENCHMARK(BM_CliAutoSimple)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliAutoAdvanced)->Unit(benchmark::kMillisecond);

void BM_AutoSimple(benchmark::State& state) { RunJob<cCompute>(state, AutoSimple); }
void BM_AutoAdvanced(benchmark::State& state) { RunJob<cCompute>(state, AutoAdvanced); }
void BM_LiteralComp2AutoSimple(benchmark::State& state) { RunJob<LiteralCompute>(state, AutoSimple); }
void BM_LiteralComp2AutoAdvanced(benchmark::State& state) { RunJob<LiteralCompute>(state, AutoAdvanced); }
void BM_AsWrittenAutoSimple(benchmark::State& state) { RunJob<AsWritten>(state, AutoSimple); }
void BM_AsWrittenAutoAdvanced(benchmark::State& state) { RunJob<AsWritten>(state, AutoAdvanced); }

BENCHMARK(BM_AutoSimple)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoAdvanced)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiteralComp2AutoSimple)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiteralComp2AutoAdvanced)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
// The literal analysis takes seconds on the two largest levels: one run each.
BENCHMARK(BM_LiteralComp2AutoSimple)->DenseRange(6, 7)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiteralComp2AutoAdvanced)->DenseRange(6, 7)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AsWrittenAutoSimple)->DenseRange(0, 7)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AsWrittenAutoAdvanced)->DenseRange(0, 7)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
