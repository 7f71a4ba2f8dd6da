// "无猜模式" in the real window: boards laid at the first click, on a worker
// thread, won by the Compute menu's advanced completion; what a new game,
// edit mode and a failed search do.
#include <QApplication>
#include <QProgressBar>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "RecordingWarnings.h"
#include "WindowLookup.h"
#include "generator/Generator.h"
#include "model/CellStatus.h"
#include "model/cField.h"
#include "solver/odds/MineOdds.h"
#include "ui/BoardWidget.h"
#include "ui/fMines9.h"

using namespace quillimer::testing;
using quillimer::cField;
using quillimer::fMines9;
namespace GameStatus = quillimer::GameStatus;

namespace {

constexpr int kLargestWait = 20000;  // ms; the largest board takes a tenth of a second on a quiet machine

struct Desk {
  Desk() {
    auto recording = std::make_unique<RecordingWarnings>();
    warnings = recording.get();
    window.SetWarningBox(std::move(recording));
  }
  cField& Field() { return window.Field(); }
  int Middle() { return (Field().Yy() / 2) * Field().Xx() + Field().Xx() / 2; }
  int MinesLaid() {
    int mines = 0;
    for (int i = 0; i < Field().CellCount(); ++i) mines += Field().Cell(i)->Mine() ? 1 : 0;
    return mines;
  }

  fMines9 window{kSeed};
  RecordingWarnings* warnings = nullptr;
};

}  // namespace

class NoGuessTest : public QObject {
  Q_OBJECT

 private slots:
  // Off at start; switched on, the untouched board is dealt again without
  // mines, and the first click lays them around itself and opens.
  void theFirstClickLaysABoardTheAdvancedCompletionWins_data() {
    QTest::addColumn<QString>("level");
    QTest::newRow("Beginner") << "mnuGame(2)";
    QTest::newRow("Expert") << "mnuGame(4)";
    QTest::newRow("the largest") << "mnuGame(9)";
  }
  void theFirstClickLaysABoardTheAdvancedCompletionWins() {
    QFETCH(QString, level);
    Desk desk;
    QVERIFY(!Item(desk.window, "mnuNoGuess")->isChecked());
    QVERIFY(!desk.Field().MinesPending());
    Item(desk.window, "mnuNoGuess")->trigger();
    QVERIFY(Item(desk.window, "mnuNoGuess")->isChecked());
    QVERIFY(desk.Field().MinesPending());
    Item(desk.window, level)->trigger();
    QVERIFY(desk.Field().MinesPending());
    QCOMPARE(desk.MinesLaid(), 0);
    const int mines = desk.Field().MTot();
    QCOMPARE(MinesShown(desk.window), QString::number(mines));

    const int start = desk.Middle();
    Click(desk.window, Qt::LeftButton, start);
    QTRY_VERIFY_WITH_TIMEOUT(!desk.Field().MinesPending(), kLargestWait);
    QCOMPARE(desk.MinesLaid(), mines);
    QCOMPARE(desk.Field().Cell(start)->Status(), quillimer::CellStatus::Opened);
    QCOMPARE(desk.Field().FldStatus(), GameStatus::Playing);
    QVERIFY(desk.Field().TakesInput());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(!Child<QProgressBar>(&desk.window, "noGuessProgress")->isVisible());

    Item(desk.window, "mnuComp(5)")->trigger();
    QCOMPARE(desk.Field().FldStatus(), GameStatus::Won);
    QVERIFY(desk.warnings->told.isEmpty());
  }

  // The figures over a board without mines yet are the mine total spread
  // evenly; once the click has laid them they follow the numbers.
  void theProbabilitiesFollowTheFirstClick() {
    Desk desk;
    Item(desk.window, "mnuNoGuess")->trigger();
    Item(desk.window, "mnuOdds")->trigger();
    quillimer::BoardWidget* board = Board(desk.window);
    QTRY_VERIFY(!board->Odds().empty());
    QCOMPARE(board->Odds()[0].kind, quillimer::CellOdds::Kind::Odds);

    Click(desk.window, Qt::LeftButton, desk.Middle());
    QTRY_VERIFY(!desk.Field().MinesPending());
    const auto certain = [&] {
      return std::any_of(board->Odds().begin(), board->Odds().end(), [](const quillimer::CellOdds& odds) {
        return odds.kind == quillimer::CellOdds::Kind::Safe || odds.kind == quillimer::CellOdds::Kind::Mine;
      });
    };
    QTRY_VERIFY(certain());
  }

  // A new game while the largest board is searched for drops the search: the
  // new board waits for its own first click, and the old result never lands.
  void aNewGameCancelsTheSearch() {
    Desk desk;
    Item(desk.window, "mnuNoGuess")->trigger();
    Item(desk.window, "mnuGame(9)")->trigger();
    Click(desk.window, Qt::LeftButton, desk.Middle());
    QVERIFY(!desk.Field().TakesInput());
    QVERIFY(QApplication::overrideCursor() != nullptr);
    Item(desk.window, "mnuGame(0)")->trigger();
    QVERIFY(desk.Field().TakesInput());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QTest::qWait(1000);
    QVERIFY(desk.Field().MinesPending());
    QCOMPARE(desk.Field().FldStatus(), GameStatus::Ready);
  }

  // A search overtaken by a new game never lands on the next waiting board,
  // though it is just as large: the board laid is the one its own click asked for.
  void theNextBoardGetsItsOwnSearch_data() {
    QTest::addColumn<int>("second");
    QTest::newRow("a corner") << 0;
    QTest::newRow("the bottom edge") << 255 * 166 - 2;
  }
  void theNextBoardGetsItsOwnSearch() {
    QFETCH(int, second);
    Desk desk;
    Item(desk.window, "mnuNoGuess")->trigger();
    Item(desk.window, "mnuGame(9)")->trigger();
    Click(desk.window, Qt::LeftButton, desk.Middle());
    Item(desk.window, "mnuGame(0)")->trigger();
    Click(desk.window, Qt::LeftButton, second);
    QTRY_VERIFY_WITH_TIMEOUT(!desk.Field().MinesPending(), kLargestWait);
    QCOMPARE(desk.Field().Cell(second)->Status(), quillimer::CellStatus::Opened);
    Item(desk.window, "mnuComp(5)")->trigger();
    QCOMPARE(desk.Field().FldStatus(), GameStatus::Won);
  }

  // A board drawn by hand in edit mode is the player's: changing the mode
  // leaves it as it is.
  void aBoardDrawnByHandStaysWhenTheModeChanges() {
    Desk desk;
    Item(desk.window, "mnuGame(2)")->trigger();
    Item(desk.window, "mnuEdit(0)")->trigger();
    Item(desk.window, "mnuEdit(2)")->trigger();
    Click(desk.window, Qt::LeftButton, 0);
    Click(desk.window, Qt::LeftButton, 80);
    Item(desk.window, "mnuEdit(0)")->trigger();
    for (int turn = 0; turn < 2; ++turn) {
      Item(desk.window, "mnuNoGuess")->trigger();
      QVERIFY(!desk.Field().MinesPending());
      QCOMPARE(desk.MinesLaid(), 2);
      QVERIFY(desk.Field().Cell(0)->Mine() && desk.Field().Cell(80)->Mine());
    }
  }

  // A board no search can find is told; yes deals an ordinary board and
  // opens the click, no deals a new waiting board.
  void aFailedSearchAsksBeforeAnOrdinaryBoard_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("ordinary board") << true;
    QTest::newRow("another try") << false;
  }
  void aFailedSearchAsksBeforeAnOrdinaryBoard() {
    QFETCH(bool, answer);
    Desk desk;
    desk.warnings->answer = answer;
    Item(desk.window, "mnuNoGuess")->trigger();
    // More mines than a free start leaves room for.
    desk.Field().Setup(8, 8, 60, quillimer::DisplayMode::Normal, 2);
    Click(desk.window, Qt::LeftButton, 0);
    QTRY_COMPARE(desk.warnings->told, QStringList{"无猜模式|未能找到无需猜测的雷区。\n改用普通雷区吗？"});
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(desk.Field().MinesPending(), !answer);
    if (answer) {
      QCOMPARE(desk.MinesLaid(), 60);
      QVERIFY(desk.Field().Cell(0)->Status() != quillimer::CellStatus::Covered);
    } else {
      QCOMPARE(desk.Field().FldStatus(), GameStatus::Ready);
      QVERIFY(desk.Field().TakesInput());
    }
  }

  // Edit mode shows a board's mines, so a waiting board is dealt as usual;
  // switched off, the mode leaves new boards as they always were.
  void editModeAndTheModeOffDealOrdinaryBoards() {
    Desk desk;
    Item(desk.window, "mnuNoGuess")->trigger();
    Item(desk.window, "mnuEdit(0)")->trigger();
    QVERIFY(!desk.Field().MinesPending());
    QCOMPARE(desk.MinesLaid(), desk.Field().MTot());
    Item(desk.window, "mnuEdit(0)")->trigger();

    Item(desk.window, "mnuGame(0)")->trigger();
    QVERIFY(desk.Field().MinesPending());
    Item(desk.window, "mnuNoGuess")->trigger();
    QVERIFY(!Item(desk.window, "mnuNoGuess")->isChecked());
    QVERIFY(!desk.Field().MinesPending());
    QCOMPARE(desk.MinesLaid(), desk.Field().MTot());
  }
};

QTEST_MAIN(NoGuessTest)
#include "no_guess_test.moc"
