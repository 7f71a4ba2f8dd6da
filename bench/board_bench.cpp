// Full repaints of the largest board through the real board widget.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "model/cField.h"
#include "ui/BoardWidget.h"

namespace {

using quillimer::BoardWidget;
using quillimer::cField;

constexpr int kMostMines = 8466;

// The largest board, shown on the widget at the tile size of the argument.
struct LargestBoard {
  explicit LargestBoard(int size) {
    field.Pic = &widget;
    widget.SetField(&field);
    field.Setup(cField::kMaxXx, cField::kMaxYy, kMostMines, 0, size);
    widget.show();
    QApplication::processEvents();
  }
  quillimer::Random random{1};
  BoardWidget widget;
  cField field{random};
};

// The board paints every tile into the widget's retained image.
void BM_PicPaint(benchmark::State& state) {
  LargestBoard board(static_cast<int>(state.range(0)));
  for (auto _ : state) board.field.Pic_Paint();
  state.SetItemsProcessed(state.iterations() * board.field.CellCount());
}
BENCHMARK(BM_PicPaint)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

// The same, then the window system shows the whole retained image.
void BM_PicPaintAndShow(benchmark::State& state) {
  LargestBoard board(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    board.field.Pic_Paint();
    board.widget.repaint();
  }
  state.SetItemsProcessed(state.iterations() * board.field.CellCount());
}
BENCHMARK(BM_PicPaintAndShow)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
