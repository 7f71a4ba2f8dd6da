// Drives the real main window offscreen: start-up, levels with their tile
// sizes and layout, the faces and counters of a game played with the mouse.
#include <QLabel>
#include <QMenuBar>
#include <QtTest>
#include <algorithm>

#include "model/CellStatus.h"
#include "model/cField.h"
#include "ui/BoardWidget.h"
#include "ui/FaceButton.h"
#include "ui/QtClock.h"
#include "ui/fAbout.h"
#include "ui/fMines9.h"
#include "WindowLookup.h"

using namespace quillimer::testing;
using quillimer::BoardWidget;
using quillimer::FaceButton;
using quillimer::fMines9;
namespace Face = quillimer::Face;
namespace GameStatus = quillimer::GameStatus;

namespace {

constexpr int kExpert = 4, kBeginner = 2, kLargest = 9;

int FirstCell(fMines9& window, bool mined) {
  for (int i = 0; i < window.Field().CellCount(); ++i) {
    if (window.Field().Cell(i)->Mine() == mined) return i;
  }
  qFatal("no such cell");
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startsOnTheExpertLevel() {
    fMines9 window{kSeed};
    QCOMPARE(window.windowTitle(), QString("Quillimer"));
    QCOMPARE(window.Field().Xx(), 30);
    QCOMPARE(window.Field().Yy(), 16);
    QCOMPARE(window.Field().MTot(), 99);
    QCOMPARE(MinesShown(window), QString("99"));
    QCOMPARE(TimeShown(window), QString("0"));
    QCOMPARE(FaceShown(window), Face::Smiling);
    QCOMPARE(Checked(window), QStringList({"mnuGame(4)", "mnuView(2)", "mnuView(5)"}));
    // 30 columns suit every tile size but the smallest.
    QVERIFY(!Item(window, "mnuView(0)")->isEnabled());
    for (int i : {1, 2, 3}) QVERIFY(Item(window, QString("mnuView(%1)").arg(i))->isEnabled());
    QVERIFY(!Item(window, "mnuEdit(2)")->isEnabled());
    QVERIFY(!Item(window, "mnuEdit(3)")->isEnabled());
    for (int i : {0, 1, 2, 4, 5}) QVERIFY(Item(window, QString("mnuComp(%1)").arg(i))->isEnabled());
  }

  // Each tick comes just after the game's next whole second, so the counter
  // shows n from n to n + 1 seconds, also after a tick that came early.
  void clockTicksJustPastEachWholeSecond_data() {
    QTest::addColumn<float>("time");
    QTest::addColumn<int>("next");
    QTest::newRow("on time") << 1.0f << 1001;
    QTest::newRow("late") << 3.25f << 751;
    QTest::newRow("a little early") << 0.97f << 31;
    QTest::newRow("a hair early") << 4.9995f << 2;
  }
  void clockTicksJustPastEachWholeSecond() {
    QFETCH(float, time);
    QFETCH(int, next);
    quillimer::QtClock clock;
    clock.SetInterval(1000);
    clock.AimPastNextSecond(time);
    QVERIFY(!clock.Enabled());  // a clock that is off stays off
    clock.SetEnabled(true);
    QCOMPARE(clock.Timer().interval(), 1000);
    QCOMPARE(clock.Timer().timerType(), Qt::PreciseTimer);
    clock.AimPastNextSecond(time);
    QCOMPARE(clock.Timer().interval(), next);
    clock.SetEnabled(false);
    clock.SetEnabled(true);  // a new game's clock counts whole seconds again
    QCOMPARE(clock.Timer().interval(), 1000);
  }

  void menuCaptionsAndShortcuts_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("exit") << "mnuFile(3)" << "退出" << QKeySequence(Qt::Key_F4);
    QTest::newRow("numbers") << "mnuView(6)" << "显示数字" << QKeySequence("Ctrl+N");
    QTest::newRow("new game") << "mnuGame(0)" << "新游戏" << QKeySequence(Qt::Key_F2);
    QTest::newRow("largest level") << "mnuGame(9)" << "精神病患者" << QKeySequence();
    QTest::newRow("sibling game") << "mnuTessary" << "Tessary" << QKeySequence(Qt::Key_F3);
    QTest::newRow("chord all") << "mnuComp(2)" << "左右鼠标点击全部" << QKeySequence("Ctrl+D");
    QTest::newRow("read-me") << "mnuHelp" << "帮助" << QKeySequence(Qt::Key_F1);
    QTest::newRow("recommend") << "mnuMail" << "推荐给朋友" << QKeySequence();
    QTest::newRow("probabilities") << "mnuOdds" << "显示概率" << QKeySequence();
    QTest::newRow("hint") << "mnuHint" << "提示" << QKeySequence();
    QTest::newRow("exact completion") << "mnuAutoExact" << "自动完成所有可确定雷区" << QKeySequence();
  }
  void menuCaptionsAndShortcuts() {
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    fMines9 window{kSeed};
    QCOMPARE(Item(window, item)->text(), caption);
    QCOMPARE(Item(window, item)->shortcut(), shortcut);
  }

  // The shortcuts reach their commands while the window is active.
  void shortcutsRunTheirCommands() {
    fMines9 window{kSeed};
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Click(window, Qt::RightButton, 0);
    QTest::keyClick(&window, Qt::Key_F2);
    QCOMPARE(MinesShown(window), QString("99"));
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(window.Field().View(), 1);
    QCOMPARE(Checked(window), QStringList({"mnuGame(4)", "mnuView(2)", "mnuView(6)"}));
    QTest::keyClick(&window, Qt::Key_F4);
    QVERIFY(!window.isVisible());
  }

  // A level keeps the tile size when it suits the new width, and otherwise
  // falls back one size at a time, wrapping from the smallest to the largest.
  void levelsFallBackToASuitableTileSize_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("mines");
    QTest::addColumn<int>("size");
    QTest::newRow("新手 from Expert") << kExpert << 2 << 9 << 9 << 10 << 3;
    QTest::newRow("老手 keeps 15 px") << kExpert << 3 << 16 << 16 << 40 << 2;
    QTest::newRow("超级专家 keeps 15 px") << kExpert << 5 << 30 << 30 << 180 << 2;
    QTest::newRow("极品玩家 keeps 15 px") << kExpert << 6 << 45 << 30 << 270 << 2;
    QTest::newRow("恐怖玩家 keeps 15 px") << kExpert << 7 << 68 << 44 << 600 << 2;
    QTest::newRow("非常玩家 falls to 8 px") << kExpert << 8 << 128 << 83 << 2124 << 1;
    QTest::newRow("精神病患者 falls to 4 px") << kExpert << 9 << 255 << 166 << 8466 << 0;
    QTest::newRow("新手 after 精神病患者") << kLargest << 2 << 9 << 9 << 10 << 3;
    QTest::newRow("精神病患者 after 新手") << kBeginner << 9 << 255 << 166 << 8466 << 0;
    QTest::newRow("专家 after 新手 keeps 31 px") << kBeginner << 4 << 30 << 16 << 99 << 3;
  }
  void levelsFallBackToASuitableTileSize() {
    QFETCH(int, from);
    QFETCH(int, level);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, mines);
    QFETCH(int, size);
    fMines9 window{kSeed};
    window.mnuGame_Click(from);
    window.mnuGame_Click(level);
    QCOMPARE(window.Field().Xx(), columns);
    QCOMPARE(window.Field().Yy(), rows);
    QCOMPARE(window.Field().MTot(), mines);
    QCOMPARE(window.Field().Size(), size);
    QCOMPARE(MinesShown(window), QString::number(mines));
    QCOMPARE(Checked(window), QStringList({QString("mnuGame(%1)").arg(level), QString("mnuView(%1)").arg(size), "mnuView(5)"}));
  }

  // The client area is exactly as wide as the board, which sits 27 pixels
  // below its top; the menu bar comes on top of that.
  void windowFitsTheBoard_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("专家, 15 px") << kExpert << kExpert << 30 * 15 << 16 * 15;
    QTest::newRow("新手, 31 px") << kExpert << kBeginner << 9 * 31 << 9 * 31;
    QTest::newRow("非常玩家, 8 px") << kExpert << 8 << 128 * 8 << 83 * 8;
    QTest::newRow("精神病患者, 4 px") << kExpert << kLargest << 255 * 4 << 166 * 4;
    QTest::newRow("专家 after 精神病患者, 31 px") << kLargest << kExpert << 30 * 31 << 16 * 31;
  }
  void windowFitsTheBoard() {
    QFETCH(int, from);
    QFETCH(int, level);
    QFETCH(int, width);
    QFETCH(int, height);
    fMines9 window{kSeed};
    window.mnuGame_Click(from);
    window.mnuGame_Click(level);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(Board(window)->size(), QSize(width, height));
    QCOMPARE(Board(window)->pos(), QPoint(0, 27));
    QCOMPARE(window.centralWidget()->size(), QSize(width, 27 + height));
    QCOMPARE(window.size(), QSize(width, window.menuBar()->height() + 27 + height));
    QCOMPARE(window.centralWidget()->geometry().top(), window.menuBar()->geometry().bottom() + 1);
    // The seconds counter ends at the right edge; the face sits in the middle.
    QCOMPARE(Child<QLabel>(&window, "lblTime")->geometry().right(), width - 1);
    const QRect face = Child<FaceButton>(&window, "imgSmile")->geometry();
    QVERIFY(qAbs(face.center().x() - width / 2) <= 2);
  }

  void largeLevelsMoveTheWindowToTheCorner_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("moved");
    for (int level = 2; level <= 9; ++level) QTest::newRow(qPrintable(QString::number(level))) << level << (level >= 6);
  }
  void largeLevelsMoveTheWindowToTheCorner() {
    QFETCH(int, level);
    QFETCH(bool, moved);
    fMines9 window{kSeed};
    window.move(100, 100);
    window.mnuGame_Click(level);
    QCOMPARE(window.pos(), moved ? QPoint(-2, -4) : QPoint(100, 100));
  }

  // The counters' Tahoma and the About box's Song face come from Debian's
  // font packages, which the set-up installs.
  void fontsMadeForThePurposeAreUsed() {
    fMines9 window{kSeed};
    QCOMPARE(QFontInfo(Child<QLabel>(&window, "lblMines")->font()).family(), QString("Tahoma"));
    quillimer::fAbout about(&window);
    QCOMPARE(QFontInfo(Child<QLabel>(&about, "lblTitle")->font()).family(), QString("AR PL UMing CN"));
  }

  // Five digits fit the counter's box, drawn smaller rather than clipped;
  // four are drawn at the full size.
  void countersShowFiveDigitsWhole_data() {
    QTest::addColumn<QString>("count");
    QTest::newRow("four") << "8466";
    QTest::newRow("five") << "88888";
    QTest::newRow("negative four") << "-8466";
  }
  void countersShowFiveDigitsWhole() {
    QFETCH(QString, count);
    fMines9 window{kSeed};
    auto* counter = Child<QLabel>(&window, "lblTime");
    counter->setText(count);
    const QImage shown = counter->grab().toImage();
    // Red text on black inside a one-pixel border: no red may touch the
    // columns next to the border, where a clipped glyph would be cut off.
    int left = shown.width(), right = -1;
    for (int y = 1; y < shown.height() - 1; ++y) {
      for (int x = 1; x < shown.width() - 1; ++x) {
        if (qRed(shown.pixel(x, y)) > 128) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    QVERIFY(right > left);
    QVERIFY2(left >= 2 && right <= shown.width() - 3, qPrintable(QString("red from %1 to %2").arg(left).arg(right)));
    if (count.size() == 4) QVERIFY(right - left > shown.width() / 2);  // not made smaller
  }

  // The strip around the face is the ground the face pictures have.
  void theStripHasTheFacesGround() {
    fMines9 window{kSeed};
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shown = window.grab().toImage();
    const QRect face = Child<FaceButton>(&window, "imgSmile")->geometry();
    const auto at = [&](int x, int y) { return QColor(shown.pixel(window.centralWidget()->mapTo(&window, QPoint(x, y)))); };
    QCOMPARE(at(face.left() - 3, 13), QColor(0xE0, 0xDF, 0xE3));
    QCOMPARE(at(face.left(), face.top()), QColor(0xE0, 0xDF, 0xE3));
  }

  void newGameKeepsTheLevelAndItsCheckMarks() {
    fMines9 window{kSeed};
    window.mnuGame_Click(kBeginner);
    Click(window, Qt::RightButton, 0);
    QCOMPARE(MinesShown(window), QString("9"));
    Item(window, "mnuGame(0)")->trigger();
    QCOMPARE(MinesShown(window), QString("10"));
    QCOMPARE(window.Field().Xx(), 9);
    QCOMPARE(Checked(window), QStringList({"mnuGame(2)", "mnuView(3)", "mnuView(5)"}));
  }

  void choosingTheLevelInForceDealsANewGame() {
    fMines9 window{kSeed};
    Click(window, Qt::RightButton, 0);
    Item(window, "mnuGame(4)")->trigger();
    QCOMPARE(window.Field().Cell(0)->Status(), quillimer::CellStatus::Covered);
    QCOMPARE(MinesShown(window), QString("99"));
    QCOMPARE(Checked(window), QStringList({"mnuGame(4)", "mnuView(2)", "mnuView(5)"}));
  }

  // A press shows the startled face until the release settles the status.
  void pressShowsTheStartledFace() {
    fMines9 window{kSeed};
    const int safe = FirstCell(window, false);
    QTest::mousePress(Board(window), Qt::LeftButton, {}, Centre(window, safe));
    QCOMPARE(FaceShown(window), Face::Startled);
    QTest::mouseRelease(Board(window), Qt::LeftButton, {}, Centre(window, safe));
    QVERIFY(window.Field().FldStatus() == GameStatus::Playing || window.Field().FldStatus() == GameStatus::Won);
    QCOMPARE(FaceShown(window), window.Field().FldStatus() == GameStatus::Won ? Face::Won : Face::Smiling);
  }

  void openingAMineLosesAndDisablesTheComputeMenu() {
    fMines9 window{kSeed};
    Click(window, Qt::LeftButton, FirstCell(window, false));
    Click(window, Qt::LeftButton, FirstCell(window, true));
    QCOMPARE(window.Field().FldStatus(), GameStatus::Lost);
    QCOMPARE(FaceShown(window), Face::Screaming);
    QCOMPARE(TimeShown(window), QString("0"));
    for (int i : {0, 1, 2, 4, 5}) QVERIFY(!Item(window, QString("mnuComp(%1)").arg(i))->isEnabled());
    QVERIFY(!Item(window, "mnuHint")->isEnabled());
    QVERIFY(!Item(window, "mnuAutoExact")->isEnabled());
    // The face deals a new game.
    QTest::mouseClick(Child<FaceButton>(&window, "imgSmile"), Qt::LeftButton);
    QCOMPARE(window.Field().FldStatus(), GameStatus::Ready);
    QCOMPARE(FaceShown(window), Face::Smiling);
    for (int i : {0, 1, 2, 4, 5}) QVERIFY(Item(window, QString("mnuComp(%1)").arg(i))->isEnabled());
    QVERIFY(Item(window, "mnuHint")->isEnabled());
    QVERIFY(Item(window, "mnuAutoExact")->isEnabled());
  }

  // A game is won with every mine flagged and every safe cell opened.
  void flaggingAndOpeningEverythingWins() {
    fMines9 window{kSeed};
    window.mnuGame_Click(kBeginner);
    quillimer::cField& field = window.Field();
    for (int i = 0; i < field.CellCount(); ++i) {
      if (field.Cell(i)->Mine()) Click(window, Qt::RightButton, i);
    }
    QCOMPARE(MinesShown(window), QString("0"));
    for (int i = 0; i < field.CellCount(); ++i) {
      if (field.Cell(i)->Status() == quillimer::CellStatus::Covered) Click(window, Qt::LeftButton, i);
    }
    QCOMPARE(field.FldStatus(), GameStatus::Won);
    QCOMPARE(FaceShown(window), Face::Won);
    // The final time, which the board's clock has reached by now at most.
    const int elapsed = static_cast<int>(field.Time());
    QVERIFY(TimeShown(window).toInt() == elapsed || TimeShown(window).toInt() == elapsed - 1);
  }

  void moreFlagsThanMinesShowANegativeCount() {
    fMines9 window{kSeed};
    window.mnuGame_Click(kBeginner);
    for (int i = 0; i < 12; ++i) Click(window, Qt::RightButton, i);
    QCOMPARE(MinesShown(window), QString("-2"));
  }

  // The seconds counter follows the board's clock once a game runs.
  void clockTicksWhilePlaying() {
    fMines9 window{kSeed};
    Click(window, Qt::RightButton, 0);
    QCOMPARE(TimeShown(window), QString("0"));
    QTRY_VERIFY_WITH_TIMEOUT(TimeShown(window) != "0", 5000);
    QVERIFY(static_cast<float>(TimeShown(window).toInt()) <= window.Field().Time());
  }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
