// Plays the real board widget with the mouse and checks the cells and the
// pixels it shows.
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <memory>

#include "BoardBuilder.h"
#include "BitmapPicture.h"
#include "model/CellStatus.h"
#include "model/FieldListener.h"
#include "model/cField.h"
#include "ui/BoardWidget.h"

using quillimer::BoardWidget;
using quillimer::cField;
using quillimer::testing::BitmapPicture;

namespace {

// '*' marks the mines. Opening the top-right corner floods every safe cell
// but the one at column 5, row 3, which the mines and the numbers enclose.
const std::vector<std::string_view> kBoard = {
    "*.......",
    "........",
    "....**..",
    "....*...",
};
constexpr int kEnclosedCell = 3 * 8 + 5;

// A board on a shown widget, at a tile size and display mode.
struct Table {
  Table(const std::vector<std::string_view>& rows, int size, int view) : field(quillimer::testing::BuildBoard(rows)) {
    field->Pic = &widget;
    widget.SetField(field.get());
    field->SetView(view);
    field->SetSize(size);
    field->Pic_Paint();
    widget.show();
  }

  int Edge() const { return field->cDim() / BoardWidget::kTwipsPerPixel; }
  QPoint Centre(int index) const {
    return QPoint(index % field->Xx(), index / field->Xx()) * Edge() + QPoint(Edge() / 2, Edge() / 2);
  }
  QImage Shown(int index) const {
    return widget.Retained().copy(QRect(Centre(index) - QPoint(Edge() / 2, Edge() / 2), QSize(Edge(), Edge())));
  }
  int ShownId(int index) const { return field->Cell(index)->TileNumber(*field) + field->cAdd(); }

  BoardWidget widget;
  std::unique_ptr<cField> field;
};

QString Rows(const Table& table) { return QString::fromStdString(quillimer::testing::Picture(*table.field)); }

void VerifyEveryTile(const Table& table) {
  for (int i = 0; i < table.field->CellCount(); ++i) {
    if (table.Shown(i) != BitmapPicture(table.ShownId(i))) {
      QFAIL(qPrintable(QString("cell %1 shows the wrong tile").arg(i)));
    }
  }
}

}  // namespace

class BoardWidgetTest : public QObject {
  Q_OBJECT

 private slots:
  void clicksPlayAndPaintEveryTile_data();
  void clicksPlayAndPaintEveryTile();
  void dragLeavingTheBoardOpensTheLastCellReached();
  void doubleClickKeepsTheButtonsBalanced();
  void highDensityScreenScalesTilesWithoutSmoothing();
  void imageFollowsTheSizeOnlyWhenPaintedOn();
  void showingBeforeTheBoardRepaintsKeepsTheOldTiles();
  void theScreenCatchesUpWithThePaintedTiles();
};

void BoardWidgetTest::clicksPlayAndPaintEveryTile_data() {
  QTest::addColumn<int>("size");
  QTest::addColumn<int>("view");
  QTest::addColumn<int>("flagTile");      // the flagged mine at the top-left
  QTest::addColumn<int>("enclosedTile");  // the covered 3
  const int flagTiles[] = {109, 100, 110};
  const int enclosedTiles[] = {111, 103, 100};
  for (int size = 0; size < 4; ++size) {
    for (int view = 0; view < 3; ++view) {
      QTest::addRow("size %d view %d", size, view) << size << view << flagTiles[view] << enclosedTiles[view];
    }
  }
}

void BoardWidgetTest::clicksPlayAndPaintEveryTile() {
  QFETCH(int, size);
  QFETCH(int, view);
  QFETCH(int, flagTile);
  QFETCH(int, enclosedTile);
  Table table(kBoard, size, view);
  const int cAdd = 20 * size;
  QCOMPARE(table.widget.size(), QSize(8, 4) * table.Edge());
  VerifyEveryTile(table);

  QTest::mouseClick(&table.widget, Qt::RightButton, {}, table.Centre(0));
  QTest::mousePress(&table.widget, Qt::LeftButton, {}, table.Centre(7));
  QCOMPARE(Rows(table),
           "F######p\n"
           "########\n"
           "########\n"
           "########\n");
  VerifyEveryTile(table);

  QTest::mouseRelease(&table.widget, Qt::LeftButton, {}, table.Centre(7));
  QCOMPARE(Rows(table),
           "F1......\n"
           "11.1221.\n"
           "...2##1.\n"
           "...2##1.\n");
  QCOMPARE(table.field->MCnt(), 3);
  QCOMPARE(table.field->FldStatus(), quillimer::GameStatus::Playing);
  VerifyEveryTile(table);
  QCOMPARE(table.Shown(0), BitmapPicture(flagTile + cAdd));
  QCOMPARE(table.Shown(kEnclosedCell), BitmapPicture(enclosedTile + cAdd));
}

void BoardWidgetTest::dragLeavingTheBoardOpensTheLastCellReached() {
  Table table(kBoard, 2, 0);
  const QPoint below(table.Centre(12).x(), 3 * table.widget.height());
  QTest::mousePress(&table.widget, Qt::LeftButton, {}, table.Centre(11));
  QTest::mouseMove(&table.widget, table.Centre(12));
  QTest::mouseMove(&table.widget, below);
  QCOMPARE(Rows(table),
           "########\n"
           "####p###\n"
           "########\n"
           "########\n");
  QTest::mouseRelease(&table.widget, Qt::LeftButton, {}, below);
  QCOMPARE(Rows(table),
           "########\n"
           "####2###\n"
           "########\n"
           "########\n");
  QCOMPARE(table.field->Mouse, 0);
  VerifyEveryTile(table);
}

// Counts the presses the board reports.
struct PressCounter : quillimer::FieldListener {
  void Update(int& Sign) override { presses += Sign == 0 ? 1 : 0; }
  int presses = 0;
};

// In edit mode every release toggles the mine of the pressed cell. A double
// click comes as press, release, double click, release: it toggles the mine
// twice, reports one press, and the button count ends where it began.
void BoardWidgetTest::doubleClickKeepsTheButtonsBalanced() {
  Table table(kBoard, 1, 0);
  PressCounter counter;
  table.field->SetListener(&counter);
  table.field->SetEdit(true);
  QTest::mouseClick(&table.widget, Qt::LeftButton, {}, table.Centre(3));
  QTest::mouseDClick(&table.widget, Qt::LeftButton, {}, table.Centre(3));
  QTest::mouseRelease(&table.widget, Qt::LeftButton, {}, table.Centre(3));
  QCOMPARE(table.field->Cell(3)->Mine(), false);
  QCOMPARE(table.field->MTot(), 4);
  QCOMPARE(table.field->Mouse, 0);
  QCOMPARE(counter.presses, 1);

  QTest::mouseClick(&table.widget, Qt::LeftButton, {}, table.Centre(3));
  QCOMPARE(table.field->Cell(3)->Mine(), true);
  QCOMPARE(table.Shown(3), BitmapPicture(quillimer::Tile::Mine + 20));
}

void BoardWidgetTest::highDensityScreenScalesTilesWithoutSmoothing() {
  Table table(kBoard, 1, 1);
  QImage shot(table.widget.size() * 2, QImage::Format_RGB32);
  shot.setDevicePixelRatio(2);
  table.widget.render(&shot);
  shot.setDevicePixelRatio(1);
  QCOMPARE(shot, table.widget.Retained().scaled(shot.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// A size the board passes through without painting, as the largest level
// does at 15-pixel tiles before the window falls back to 4-pixel ones, never
// gets an image of its own.
void BoardWidgetTest::imageFollowsTheSizeOnlyWhenPaintedOn() {
  Table table(kBoard, 0, 0);
  const QImage before = table.widget.Retained();
  table.field->SetSize(3);
  QCOMPARE(table.widget.size(), QSize(8, 4) * 31);
  QCOMPARE(table.widget.Retained().size(), before.size());
  QVERIFY(table.widget.Retained().constBits() == before.constBits());

  table.field->SetSize(1);
  table.field->Pic_Paint();
  QCOMPARE(table.widget.Retained().size(), table.widget.size());
  VerifyEveryTile(table);
}

// The window system may show the widget between a resize and the board's
// repaint: it shows the tiles painted so far, on the window's colour.
void BoardWidgetTest::showingBeforeTheBoardRepaintsKeepsTheOldTiles() {
  Table table(kBoard, 0, 0);
  const QImage before = table.widget.Retained();
  table.field->SetSize(1);
  QImage expected(table.widget.size(), QImage::Format_RGB32);
  expected.fill(table.widget.palette().color(QPalette::Window));
  QPainter(&expected).drawImage(0, 0, before);
  QCOMPARE(table.widget.grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
  QCOMPARE(table.widget.Retained(), expected);
}

// What the window system shows (the window's backing store) follows the
// retained image once the event loop has run.
void BoardWidgetTest::theScreenCatchesUpWithThePaintedTiles() {
  Table table(kBoard, 2, 0);
  QVERIFY(QTest::qWaitForWindowExposed(&table.widget));
  QTest::mouseClick(&table.widget, Qt::LeftButton, {}, table.Centre(7));
  const auto onScreen = [&table] {
    return table.widget.screen()->grabWindow(table.widget.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  };
  QTRY_COMPARE(onScreen(), table.widget.Retained());
}

QTEST_MAIN(BoardWidgetTest)
#include "board_widget_test.moc"
