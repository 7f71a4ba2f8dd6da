// Building and opening the largest boards.
#include <benchmark/benchmark.h>

#include "model/cField.h"

namespace {

using quillimer::cField;

// Setup with Reset of the largest level: 255 x 166 cells, 8466 mines.
void BM_SetupLargestLevel(benchmark::State& state) {
  quillimer::Random random(1);
  cField field(random);
  for (auto _ : state) {
    field.Setup(255, 166, 8466, 0, 0);
    benchmark::DoNotOptimize(field.MCnt());
  }
}
BENCHMARK(BM_SetupLargestLevel)->Unit(benchmark::kMillisecond);

// One click that opens all 42,330 cells of an empty largest board.
void BM_FloodFillEmptyLargestBoard(benchmark::State& state) {
  quillimer::Random random(1);
  cField field(random);
  for (auto _ : state) {
    state.PauseTiming();
    field.Setup(255, 166, 0, 0, 0);
    state.ResumeTiming();
    field.ChkCell(0);
  }
}
BENCHMARK(BM_FloodFillEmptyLargestBoard)->Unit(benchmark::kMillisecond);

}  // namespace
