#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <memory>

#include "generator/Generator.h"
#include "model/MineLayer.h"
#include "model/Random.h"
#include "solver/BusyPointer.h"

class QProgressBar;
class QWidget;

namespace quillimer {

class NoGuessWorker;

// The window's side of a board without guessing: at the first opening it
// searches on a worker thread with the busy pointer, shows a progress bar
// over the board when the search takes a while, and hands the outcome to
// the window. Stop drops a search under way.
class NoGuessLaying : public MineLayer {
 public:
  using Outcome = std::function<void(NoGuessBoard)>;

  // Each search is seeded from random; outcome runs on the window's thread.
  NoGuessLaying(QWidget* board, BusyPointer& busy, Random& random, Outcome outcome);
  ~NoGuessLaying() override;

  void LayMinesFor(cField& field, int start) override;
  void Stop();

 private:
  void ShowProgress();

  QWidget* board_;
  BusyPointer& busy_;
  Random& random_;
  Outcome outcome_;
  std::unique_ptr<NoGuessWorker> worker_;
  QProgressBar* bar_;
  QTimer tick_;
  QElapsedTimer since_;
};

}  // namespace quillimer
