// The board, the face and the counters as assistive technology reads them,
// through Qt's accessibility interfaces; the events are caught where Qt would
// hand them to the screen reader's bridge.
#include <QAccessible>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <utility>
#include <vector>

#include "model/cField.h"
#include "ui/BoardWidget.h"
#include "ui/FaceButton.h"
#include "ui/fMines9.h"
#include "ShownBoard.h"
#include "WindowLookup.h"

using quillimer::BoardWidget;
using quillimer::fMines9;
using namespace quillimer::testing;
namespace GameStatus = quillimer::GameStatus;

namespace {

// The events Qt passed on, with the object each concerns.
std::vector<std::pair<QAccessible::Event, QAccessibleInterface*>> events;

// Installed as Qt's update handler, so every event lands here instead of reaching a bridge; the
// interface pointer is kept only for identity comparisons.
void Record(QAccessibleEvent* event) { events.emplace_back(event->type(), event->accessibleInterface()); }

// Counts events of one type; with about null every object counts, otherwise only events whose
// interface is that very pointer.
int Count(QAccessible::Event type, QAccessibleInterface* about = nullptr) {
  int count = 0;
  for (const auto& [kind, iface] : events) count += kind == type && (about == nullptr || iface == about) ? 1 : 0;
  return count;
}

QAccessibleInterface* Table(BoardWidget& board) { return QAccessible::queryAccessibleInterface(&board); }
// Yields null for a row or column outside the board.
QAccessibleInterface* CellAt(BoardWidget& board, int row, int column) {
  return Table(board)->tableInterface()->cellAt(row, column);
}

// Every cell's name, row by row, a space between cells.
QString Names(BoardWidget& board) {
  QStringList rows;
  for (int r = 0; r < board.Rows(); ++r) {
    QStringList row;
    for (int c = 0; c < board.Columns(); ++c) row << CellAt(board, r, c)->text(QAccessible::Name);
    rows << row.join(' ');
  }
  return rows.join('\n');
}

// One mine at the top-left of an 8 by 4 board, so row 1, column 1 reads 1 once opened, and a flood
// from the far corner stops there.
const std::vector<std::string_view> kMinedCorner = {
    "*.......",
    "........",
    "........",
    "........",
};

}  // namespace

class AccessibleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  // Each test starts with an empty event list.
  void init() { events.clear(); }
  void cellsAreNamedByTheTileShown_data();
  void cellsAreNamedByTheTileShown();
  void theTableFindsCellsByRowAndColumn();
  void aNewShapeDropsTheCellsMadeSoFar();
  void movingTheFocusRaisesAFocusEventForTheCell();
  void aCellThatChangesRaisesANameChange();
  void theCellActionsPressAndFlag();
  void theFaceAndTheCountersSayWhatTheyAre();
};

// As when a screen reader is running.
void AccessibleTest::initTestCase() {
  // Marks the platform's accessibility as active so that QAccessible::isActive holds and updates
  // are dispatched; the handler then catches them.
  QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
  QVERIFY(QAccessible::isActive());
  QAccessible::installUpdateHandler(&Record);
}

// In view 1 the cell at row 1, column 1 reads 3: its flagged, covered and exploded neighbours are
// all mines, while the wrong flag beside it is not.
void AccessibleTest::cellsAreNamedByTheTileShown_data() {
  QTest::addColumn<bool>("lost");
  QTest::addColumn<int>("view");
  QTest::addColumn<QString>("names");
  // The board below: a flagged mine, a covered mine, a flag on a safe cell,
  // covered and opened safe cells, and an exploded mine.
  QTest::newRow("playing") << false << 0
                           << "旗 未翻开 旗 未翻开 空 空 空 空\n"
                              "踩中的雷 未翻开 1 空 空 空 空 空";
  // Once the game is lost, mines under flags or covers read 雷 and the flag on a safe cell reads
  // 错旗.
  QTest::newRow("lost") << true << 0
                        << "雷 雷 错旗 未翻开 空 空 空 空\n"
                           "踩中的雷 未翻开 1 空 空 空 空 空";
  QTest::newRow("numbers") << false << 1
                           << "空 空 1 空 空 空 空 空\n"
                              "空 3 1 空 空 空 空 空";
  QTest::newRow("mines") << false << 2
                         << "雷 雷 空 空 空 空 空 空\n"
                            "雷 空 空 空 空 空 空 空";
}

void AccessibleTest::cellsAreNamedByTheTileShown() {
  QFETCH(bool, lost);
  QFETCH(int, view);
  QFETCH(QString, names);
  ShownBoard board({"F*f.oooo", "x.oooooo"});
  board.field->SetView(view);
  // With an exploded mine on the board, ChkWin ends the game as lost.
  if (lost) board.field->ChkWin();
  // Repaints so that the cell names follow the view and status just set.
  board.field->Pic_Paint();
  QCOMPARE(Names(board.widget), names);
}

void AccessibleTest::theTableFindsCellsByRowAndColumn() {
  ShownBoard board(kMinedCorner);
  QAccessibleInterface* table = Table(board.widget);
  QCOMPARE(table->role(), QAccessible::Table);
  QCOMPARE(table->text(QAccessible::Name), "雷区");
  QCOMPARE(table->tableInterface()->rowCount(), 4);
  QCOMPARE(table->tableInterface()->columnCount(), 8);
  // 4 rows by 8 columns; child indexes run row by row, so row 2, column 3 is child 19.
  QCOMPARE(table->childCount(), 32);
  for (const auto& [row, column] : {std::pair{0, 0}, {0, 7}, {2, 3}, {3, 7}}) {
    QAccessibleInterface* cell = CellAt(board.widget, row, column);
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
    QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
    QCOMPARE(cell->parent(), table);
    QCOMPARE(cell->tableCellInterface()->table(), table);
    QCOMPARE(table->indexOfChild(cell), row * 8 + column);
    QCOMPARE(table->child(row * 8 + column), cell);  // made once, then found again
    QCOMPARE(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    QCOMPARE(cell->rect().size(), QSize(15, 15));
  }
  // Only rows 0 to 3 and columns 0 to 7 exist; anything outside them yields null, as does child
  // 32.
  QCOMPARE(CellAt(board.widget, 4, 0), nullptr);
  QCOMPARE(CellAt(board.widget, 0, 8), nullptr);
  QCOMPARE(CellAt(board.widget, -1, 0), nullptr);
  QCOMPARE(table->child(32), nullptr);
}

void AccessibleTest::aNewShapeDropsTheCellsMadeSoFar() {
  ShownBoard board(kMinedCorner);
  // Only the id is kept, because the interface itself is gone after the reshape.
  const QAccessible::Id old = QAccessible::uniqueId(CellAt(board.widget, 3, 7));
  events.clear();
  board.field->Setup(9, 9, 10, 0, 2);
  // The old id no longer resolves: the cells made for the 8 by 4 shape were dropped, and the model
  // change was announced once.
  QCOMPARE(QAccessible::accessibleInterface(old), nullptr);
  QCOMPARE(Count(QAccessible::TableModelChanged), 1);
  QAccessibleInterface* cell = CellAt(board.widget, 8, 8);
  QVERIFY(cell != nullptr);
  // Child 80 is row 8, column 8 with nine columns, which confirms the new 9 by 9 shape.
  QCOMPARE(Table(board.widget)->indexOfChild(cell), 80);
  QCOMPARE(cell->text(QAccessible::Name), "未翻开");
}

void AccessibleTest::movingTheFocusRaisesAFocusEventForTheCell() {
  ShownBoard board(kMinedCorner);
  // The focus starts at row 0, column 0, so these keys land on row 0, column 1 and then on row 1,
  // column 1.
  board.Keys({Qt::Key_Right, Qt::Key_Down});
  QCOMPARE(Count(QAccessible::Focus), 2);
  QCOMPARE(Count(QAccessible::Focus, CellAt(board.widget, 0, 1)), 1);
  QCOMPARE(Count(QAccessible::Focus, CellAt(board.widget, 1, 1)), 1);
  events.clear();
  board.Keys({Qt::Key_Home, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up});  // one move, then the edges
  // Home moves the focus to row 1, column 0 and the first Up moves it to row 0, column 0; Left and
  // the second Up meet an edge and raise nothing.
  QCOMPARE(Count(QAccessible::Focus), 2);
  QCOMPARE(Count(QAccessible::Focus, CellAt(board.widget, 0, 0)), 1);
}

// Only the cells asked for, or passed by the focus, hear of changes: a flood
// fill over the board makes no interface for the cells it opens.
void AccessibleTest::aCellThatChangesRaisesANameChange() {
  ShownBoard board(kMinedCorner);
  QAccessibleInterface* corner = CellAt(board.widget, 0, 0);
  QAccessibleInterface* one = CellAt(board.widget, 1, 1);
  QAccessibleInterface* far = CellAt(board.widget, 3, 7);
  // Painting unchanged tiles must announce nothing.
  board.field->Pic_Paint();  // the same tiles again
  QCOMPARE(Count(QAccessible::NameChanged), 0);

  // F flags the focused corner, and only that cell changes.
  board.Keys({Qt::Key_F});
  QCOMPARE(Count(QAccessible::NameChanged), 1);
  QCOMPARE(Count(QAccessible::NameChanged, corner), 1);
  QCOMPARE(corner->text(QAccessible::Name), "旗");

  events.clear();
  // PageDown takes the focus to row 3, column 0 and End to row 3, column 7, so both gain
  // interfaces. Space opens the cell there and floods to every cell except the flag, yet only the
  // three cells that have interfaces announce the change.
  board.Keys({Qt::Key_PageDown, Qt::Key_End, Qt::Key_Space});
  QCOMPARE(board.Rows(), "F1......\n11......\n........\n........\n");
  QCOMPARE(Count(QAccessible::NameChanged), 3);
  QCOMPARE(Count(QAccessible::NameChanged, one), 1);
  QCOMPARE(Count(QAccessible::NameChanged, far), 1);
  // Looking up row 3, column 0 here finds the interface the focus made; a fresh one would have no
  // events.
  QCOMPARE(Count(QAccessible::NameChanged, CellAt(board.widget, 3, 0)), 1);
  QCOMPARE(one->text(QAccessible::Name), "1");
}

void AccessibleTest::theCellActionsPressAndFlag() {
  ShownBoard board(kMinedCorner);
  QAccessibleInterface* corner = CellAt(board.widget, 0, 0);
  QAccessibleActionInterface* actions = corner->actionInterface();
  QVERIFY(actions != nullptr);
  QCOMPARE(actions->actionNames(), QStringList({"Press", "Flag"}));
  QCOMPARE(actions->keyBindingsForAction("Press"), QStringList{"Space"});
  QCOMPARE(actions->keyBindingsForAction("Flag"), QStringList{"F"});

  actions->doAction("Flag");
  QCOMPARE(corner->text(QAccessible::Name), "旗");
  // One mine and one flag leave a remaining count of 0.
  QCOMPARE(board.field->MCnt(), 0);
  actions->doAction("Press");  // a flag holds
  QCOMPARE(corner->text(QAccessible::Name), "旗");
  // Unflags the corner so it can be stepped on below.
  actions->doAction("Flag");

  QAccessibleInterface* one = CellAt(board.widget, 0, 1);
  one->actionInterface()->doAction("Press");
  QCOMPARE(one->text(QAccessible::Name), "1");
  QCOMPARE(board.field->FldStatus(), GameStatus::Playing);
  actions->doAction("Press");
  QCOMPARE(corner->text(QAccessible::Name), "踩中的雷");
  // A finished board takes no more moves, as with the mouse.
  CellAt(board.widget, 3, 7)->actionInterface()->doAction("Press");
  QCOMPARE(CellAt(board.widget, 3, 7)->text(QAccessible::Name), "未翻开");
}

void AccessibleTest::theFaceAndTheCountersSayWhatTheyAre() {
  // Built with the shared seed, so the same cells are mines on every run.
  fMines9 window{kSeed};
  auto* face = Child<quillimer::FaceButton>(&window, "imgSmile");
  QAccessibleInterface* faceReads = QAccessible::queryAccessibleInterface(face);
  QCOMPARE(faceReads->role(), QAccessible::Button);
  QCOMPARE(faceReads->text(QAccessible::Name), "新游戏");
  QCOMPARE(faceReads->text(QAccessible::Description), QString());
  QAccessibleInterface* minesReads = QAccessible::queryAccessibleInterface(Child<QLabel>(&window, "lblMines"));
  QAccessibleInterface* timeReads = QAccessible::queryAccessibleInterface(Child<QLabel>(&window, "lblTime"));
  // A fresh window reads 99 mines left and zero seconds.
  QCOMPARE(minesReads->text(QAccessible::Name), "剩余雷数 99");
  QCOMPARE(timeReads->text(QAccessible::Name), "用时 0 秒");

  events.clear();
  BoardWidget* board = Board(window);
  // F flags the focused cell; the remaining count drops and its label announces exactly one name
  // change.
  QTest::keyClick(board, Qt::Key_F);
  QCOMPARE(minesReads->text(QAccessible::Name), "剩余雷数 98");
  QCOMPARE(Count(QAccessible::NameChanged, minesReads), 1);

  // Step on a mine: the face tells how the game ended.
  QTest::keyClick(board, Qt::Key_F);
  // Finds the first mine in index order. After the second F the flag is gone, so pressing that
  // mine ends the game.
  int mine = 0;
  while (!window.Field().Cell(mine)->Mine()) ++mine;
  // The table's child index follows the same row-by-row numbering as the field's cells.
  Table(*board)->child(mine)->actionInterface()->doAction("Press");
  // The description quotes the time shown at that moment.
  QCOMPARE(faceReads->text(QAccessible::Description), QString("踩中了雷，游戏结束。用时 %1 秒").arg(TimeShown(window)));
  QCOMPARE(Count(QAccessible::DescriptionChanged, faceReads), 1);

  // Pressing the face starts a new game: the board is ready again, and the cleared description
  // counts as a second change.
  faceReads->actionInterface()->doAction("Press");
  QCOMPARE(window.Field().FldStatus(), GameStatus::Ready);
  QCOMPARE(faceReads->text(QAccessible::Description), QString());
  QCOMPARE(Count(QAccessible::DescriptionChanged, faceReads), 2);
}

QTEST_MAIN(AccessibleTest)
#include "accessible_test.moc"
