#include "ui/fMines9.h"

#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <cmath>

#include "model/cField.h"
#include "solver/cCompute.h"
#include "ui/BoardWidget.h"
#include "ui/CounterLabel.h"
#include "ui/FaceButton.h"
#include "ui/Fonts.h"
#include "ui/Levels.h"
#include "ui/MenuItems.h"
#include "ui/MenuPlaces.h"
#include "ui/NoGuessLaying.h"
#include "ui/OddsWorker.h"
#include "ui/QtFileDialog.h"
#include "ui/WindowRules.h"

namespace quillimer {
namespace {

constexpr int kTwips = BoardWidget::kTwipsPerPixel;

// The counter strip above the board, in pixels of the client area.
constexpr int kStripHeight = 27;
constexpr int kCounterTop = 1;
constexpr int kCounterWidth = 49;
constexpr int kCounterHeight = 25;
constexpr int kFaceTop = 3;
constexpr int kFaceEdge = 21;
constexpr QColor kStripColour(0xE0, 0xDF, 0xE3);

// The window's original frame allowance, kept so that the face sits where it
// always did: half the outer width (frame included) less 180 twips.
constexpr int kFrameWidthTwips = 90;
// The frame, caption and menu bar above and below the strip and the board.
constexpr int kFrameHeightTwips = 1185 - kStripHeight * kTwips;
constexpr int kFaceOffsetTwips = 180;

// The starting board that the Expert level then replaces.
constexpr int kStartXx = 30, kStartYy = 16, kStartMines = 1, kStartView = DisplayMode::Normal, kStartSize = 2;

QLabel* MakeCounter(QWidget* parent, const QString& caption, const QString& spoken, int left) {
  auto* counter = new CounterLabel(caption, spoken, parent);
  QFont font;
  font.setFamilies({"Tahoma", "DejaVu Sans", "WenQuanYi Micro Hei"});
  font.setPointSize(12);
  font.setWeight(QFont::Bold);
  counter->setFont(font);
  QPalette colours = counter->palette();
  colours.setColor(QPalette::Window, Qt::black);
  colours.setColor(QPalette::WindowText, Qt::red);
  counter->setPalette(colours);
  counter->setAutoFillBackground(true);
  counter->setAlignment(Qt::AlignCenter);
  counter->setFrameStyle(QFrame::Box | QFrame::Plain);
  counter->setGeometry(left, kCounterTop, kCounterWidth, kCounterHeight);
  return counter;
}

}  // namespace

fMines9::fMines9(std::uint32_t seed, QWidget* parent) : QMainWindow(parent), random_(seed) {
  AddCompanionFonts();
  setWindowTitle("Quillimer");
  setCentralWidget(new QWidget(this));
  // The strip around the face in the ground its pictures were drawn on.
  QPalette strip = centralWidget()->palette();
  strip.setColor(QPalette::Window, kStripColour);
  centralWidget()->setPalette(strip);
  centralWidget()->setAutoFillBackground(true);
  // The window takes exactly the size its contents ask for.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  createMenus();
  createCounterStrip();
  createBoard();
  Load();
}

// Every start is the same: a new Expert board at 15-pixel tiles.
void fMines9::Load() {
  lblTime->setText("0");
  noGuessLaying_ = std::make_unique<NoGuessLaying>(Picture1, busyPointer_, random_,
                                                   [this](NoGuessBoard board) { NoGuessFound(std::move(board)); });
  Field_ = std::make_unique<cField>(random_);
  AttachField();
  Comp = std::make_unique<cCompute>();
  Comp->SetBusyPointer(&busyPointer_);
  CommonDialog1 = std::make_unique<QtFileDialog>(this);
  warningBox_ = std::make_unique<QtWarningBox>(this);
  Field_->Setup(kStartXx, kStartYy, kStartMines, kStartView, kStartSize);
  mnuGame_Click(kExpert.index);
}

// Closing the window releases the board before the surface it draws on.
fMines9::~fMines9() {
  Picture1->SetField(nullptr);
  Field_.reset();
  Comp.reset();
}

void fMines9::createCounterStrip() {
  lblMines = MakeCounter(centralWidget(), "m", "剩余雷数 %1", 0);
  lblMines->setObjectName("lblMines");
  lblTime = MakeCounter(centralWidget(), "t", "用时 %1 秒", 0);  // LayOut places it
  lblTime->setObjectName("lblTime");
  imgSmile = new FaceButton(centralWidget());
  imgSmile->setObjectName("imgSmile");
  imgSmile->setGeometry(0, kFaceTop, kFaceEdge, kFaceEdge);  // LayOut places it
  connect(imgSmile, &FaceButton::clicked, this, &fMines9::imgSmile_Click);
}

void fMines9::createBoard() {
  Picture1 = new BoardWidget(centralWidget());
  Picture1->setObjectName("Picture1");
  Picture1->move(0, kStripHeight);
  Picture1->installEventFilter(this);
  // Keys play on the board from the start; Tab reaches the face.
  Picture1->setFocus();
  setTabOrder(Picture1, imgSmile);
  connect(&Timer1.Timer(), &QTimer::timeout, this, &fMines9::Timer1_Timer);
}

// A click in edit mode lays or lifts a mine without the board reporting it,
// which would leave the mine counter one click behind and the startled face
// up; both are brought up to date once the board has had the release.
bool fMines9::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Picture1 && event->type() == QEvent::MouseButtonRelease && Field_->Edit()) {
    QMetaObject::invokeMethod(this, [this] { Field_Update(UpdateSign::Changed); }, Qt::QueuedConnection);
  }
  return QMainWindow::eventFilter(watched, event);
}

// Hands the current board the window's surface and clock and listens to it.
void fMines9::AttachField() {
  Field_->SetListener(this);
  Field_->Pic = Picture1;
  Field_->Timer1 = &Timer1;
  Field_->SetMineLayer(noGuess_ ? noGuessLaying_.get() : nullptr);
  Picture1->SetField(Field_.get());
}

void fMines9::Field_ChangeXx() { EnableSizes(); }

// Falls back from a tile size that does not suit the board's width, going
// down one size at a time, and then to the largest size at which the window
// fits the screen; setting the new size calls this again, and that run takes
// a size chosen for the screen as it is.
void fMines9::Field_ChangeSize() {
  int s = Field_->Size();
  if (s != screenFallback_) {
    while (!mnuView[s]->isEnabled()) s = (s + 3) % 4;
    while (s > 0 && !FitsScreen(s)) --s;
  }
  screenFallback_ = -1;
  if (s != Field_->Size()) {
    screenFallback_ = s;
    Field_->SetSize(s);
    return;
  }
  LayOut();
  MarkView();
}

// Whether the whole window, frame included, fits the screen's available
// area at tile size s. Until the window is shown its frame is unknown; the
// usual frame and menu allowance stands in for it.
bool fMines9::FitsScreen(int s) const {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return true;
  const int edge = cField::TileEdge(s) / kTwips;
  const QSize client(Field_->Xx() * edge, kStripHeight + Field_->Yy() * edge);
  const QSize decoration = isVisible() ? frameGeometry().size() - centralWidget()->size() : QSize();
  const QSize outer = client + decoration.expandedTo(QSize(kFrameWidthTwips, kFrameHeightTwips) / kTwips);
  const QSize room = screen->availableGeometry().size();
  return outer.width() <= room.width() && outer.height() <= room.height();
}

// The client area is as wide as the board and holds the counter strip above
// it; the menu bar comes on top, and the window follows its contents.
void fMines9::LayOut() {
  const int boardWidth = Field_->Xx() * Field_->cDim() / kTwips;
  const int boardHeight = Field_->Yy() * Field_->cDim() / kTwips;
  const QSize client(boardWidth, kStripHeight + boardHeight);
  if (centralWidget()->size() != client) {
    centralWidget()->setFixedSize(client);
    layout()->activate();
  }
  const int outerTwips = boardWidth * kTwips + kFrameWidthTwips;
  imgSmile->move((outerTwips / 2 - kFaceOffsetTwips) / kTwips, kFaceTop);
  lblTime->move(boardWidth - kCounterWidth, kCounterTop);
}

// Each tile size suits a range of column counts, so that the board stays
// within about 1024 pixels and is not too small to play.
void fMines9::EnableSizes() {
  for (int i = 0; i < 4; ++i) mnuView[i]->setEnabled(false);
  for (int i = 0; i < 4; ++i) {
    if (SizeSuitsColumns(i, Field_->Xx())) mnuView[i]->setEnabled(true);
  }
}

// One tile size and one display mode carry a check mark.
void fMines9::MarkView() {
  for (QAction* item : mnuView) SetCheck(item, false);
  SetCheck(mnuView[Field_->Size()], true);
  SetCheck(mnuView[ViewItem::FirstMode + Field_->View()], true);
}

void fMines9::Field_FieldEnable() {
  const bool enabled = Picture1->Enabled();
  for (QAction* item : mnuComp) {
    if (!item->isSeparator()) item->setEnabled(enabled);
  }
  mnuHint->setEnabled(enabled);
  mnuAutoExact->setEnabled(enabled);
  // A board that takes moves again no longer waits for its mines: a new
  // game, edit mode or a loaded map dropped the search.
  if (enabled) noGuessLaying_->Stop();
  // A disabled board loses the keyboard focus to the face; a board that
  // takes moves again gets it back.
  if (enabled && (focusWidget() == nullptr || focusWidget() == imgSmile)) Picture1->setFocus();
}

void fMines9::Field_Update(int Sign) {
  int face = Face::Startled;
  if (Sign != UpdateSign::Pressed) {
    switch (Field_->FldStatus()) {
      case GameStatus::Ready: face = Face::Smiling; break;
      case GameStatus::Playing:
        // In edit mode the clock stands, and so does the counter.
        if (Field_->ClockOn()) Timer1_Timer();
        face = Face::Smiling;
        break;
      case GameStatus::Won:
        Timer1_Timer();
        face = Face::Won;
        break;
      case GameStatus::Lost: face = Face::Screaming; break;
      case GameStatus::Rebuilding:
        lblTime->setText("0");
        face = Face::Staring;
        break;
      default: face = imgSmile->FaceId(); break;
    }
  }
  imgSmile->ShowFace(face);
  lblMines->setText(QString::number(Field_->MCnt()));
  if (Sign != UpdateSign::Pressed) AnnounceOutcome();
  Picture1->SetHint(-1);
  if (Sign != UpdateSign::Pressed) RefreshOdds();
}

bool fMines9::OddsShown() const {
  const int status = Field_->FldStatus();
  return showOdds_ && !Field_->Edit() && Field_->View() == DisplayMode::Normal &&
         (status == GameStatus::Ready || status == GameStatus::Playing);
}

// The figures of the board before the move go at once; the board is copied
// for the worker when the event loop next runs, so a Compute job's many
// passes ask once, after the job.
void fMines9::RefreshOdds() {
  Picture1->SetOdds({});
  if (oddsWorker_) oddsWorker_->Cancel();
  if (!OddsShown() || oddsDue_) return;
  oddsDue_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        oddsDue_ = false;
        if (!OddsShown()) return;
        if (!oddsWorker_) {
          oddsWorker_ =
              std::make_unique<OddsWorker>([this](std::vector<CellOdds> odds) { Picture1->SetOdds(std::move(odds)); });
        }
        oddsWorker_->Request(SeeBoard(*Field_));
      },
      Qt::QueuedConnection);
}

// The end of a game, for a screen reader, with the time the counter shows.
void fMines9::AnnounceOutcome() {
  switch (Field_->FldStatus()) {
    case GameStatus::Won: imgSmile->SetOutcome(QString("你赢了！用时 %1 秒").arg(lblTime->text())); break;
    case GameStatus::Lost: imgSmile->SetOutcome(QString("踩中了雷，游戏结束。用时 %1 秒").arg(lblTime->text())); break;
    default: imgSmile->SetOutcome({}); break;
  }
}

void fMines9::Timer1_Timer() {
  const float time = Field_->Time();
  lblTime->setText(QString::number(static_cast<qlonglong>(std::floor(time))));
  Timer1.AimPastNextSecond(time);
}

void fMines9::imgSmile_Click() { Field_->Reset(); }

// The chosen level's item alone carries a check mark.
void fMines9::CheckLevel(int Index) {
  for (QAction* item : mnuGame) SetCheck(item, false);
  SetCheck(mnuGame[Index], true);
}

}  // namespace quillimer
