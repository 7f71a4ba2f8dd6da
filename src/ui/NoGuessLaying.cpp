#include "ui/NoGuessLaying.h"

#include <QProgressBar>
#include <QWidget>

#include "model/cField.h"
#include "ui/NoGuessWorker.h"

namespace quillimer {
namespace {

// A search this short passes with the busy pointer alone.
constexpr int kQuietMs = 500;
constexpr int kTickMs = 100;
constexpr int kBarHeight = 16;
constexpr int kBarWidest = 240;
constexpr int kBarMargin = 8;

}  // namespace

NoGuessLaying::NoGuessLaying(QWidget* board, BusyPointer& busy, Random& random, Outcome outcome)
    : board_(board),
      busy_(busy),
      random_(random),
      outcome_(std::move(outcome)),
      // Over the board but not on it: the waiting board is disabled, and a
      // bar on it would be too.
      bar_(new QProgressBar(board->parentWidget())) {
  worker_ = std::make_unique<NoGuessWorker>([this](NoGuessBoard found) {
    Stop();
    outcome_(std::move(found));
  });
  bar_->setObjectName("noGuessProgress");
  bar_->setAccessibleName("正在布雷");
  bar_->setRange(0, 100);
  bar_->hide();
  tick_.setInterval(kTickMs);
  QObject::connect(&tick_, &QTimer::timeout, board, [this] { ShowProgress(); });
}

NoGuessLaying::~NoGuessLaying() { Stop(); }

void NoGuessLaying::LayMinesFor(cField& field, int start) {
  Stop();
  worker_->Request({field.Xx(), field.Yy(), field.MTot(), start, static_cast<std::uint32_t>(random_())});
  busy_.SetBusy(true);
  since_.start();
  tick_.start();
}

// The progress tick runs exactly while a search does.
void NoGuessLaying::Stop() {
  if (!tick_.isActive()) return;
  worker_->Cancel();
  tick_.stop();
  bar_->hide();
  busy_.SetBusy(false);
}

void NoGuessLaying::ShowProgress() {
  if (since_.elapsed() < kQuietMs) return;
  if (bar_->isHidden()) {
    const QRect board = board_->geometry();
    const int width = std::min(kBarWidest, board.width() - 2 * kBarMargin);
    bar_->setGeometry(board.center().x() - width / 2, board.center().y() - kBarHeight / 2, width, kBarHeight);
    bar_->raise();
    bar_->show();
  }
  bar_->setValue(static_cast<int>(worker_->Settled() * 100));
}

}  // namespace quillimer
