// Keyboard play: the keys on the board widget, the focus frame, and whole
// games in the real window with no mouse at all.
#include <QtTest>

#include "model/CellStatus.h"
#include "model/cField.h"
#include "ui/BoardWidget.h"
#include "ui/FaceButton.h"
#include "ui/fMines9.h"
#include "ShownBoard.h"
#include "WindowLookup.h"

using quillimer::BoardWidget;
using quillimer::cField;
using quillimer::fMines9;
using namespace quillimer::testing;
namespace GameStatus = quillimer::GameStatus;

namespace {

// An 8 × 4 board with a single mine at cell 0; the loss test shows '*' is the mine. Cells are
// numbered row by row, so cell 9 is row 1, column 1.
const std::vector<std::string_view> kMinedCorner = {
    "*.......",
    "........",
    "........",
    "........",
};

// Walks the focus cell to a cell of the window's board, the way a player
// would: to the top-left corner, then down and across.
void FocusOn(BoardWidget* board, int index, int columns) {
  // PageUp and Home reach the top-left from anywhere because the edges stop the focus. Then come
  // index / columns presses of Down and index % columns presses of Right. On a 9-wide board, cell
  // 20 takes 2 Downs and 2 Rights.
  QTest::keyClick(board, Qt::Key_PageUp);
  QTest::keyClick(board, Qt::Key_Home);
  for (int r = 0; r < index / columns; ++r) QTest::keyClick(board, Qt::Key_Down);
  for (int c = 0; c < index % columns; ++c) QTest::keyClick(board, Qt::Key_Right);
  // A failing QCOMPARE returns from FocusOn only, so the caller keeps pressing keys after the
  // failure is recorded.
  QCOMPARE(board->FocusCell(), index);
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void keysMoveTheFocusCellAndStopAtTheEdges_data();
  void keysMoveTheFocusCellAndStopAtTheEdges();
  void keysPressAndFlagTheFocusCell();
  void keysWithModifiersAndKeysOnAFinishedBoardDoNothing();
  void theFocusFrameIsDrawnOverTheTilesOnceAKeyIsUsed();
  void aNewShapePutsTheFocusBackAtTheTopLeft();
  void aWholeGameIsWonWithTheKeyboardAlone();
  void aLossHandsTheFocusToTheFaceAndANewGameHandsItBack();
};

// The keys are pressed in order from cell 0. Home and End go to the ends of the row, and PageUp
// and PageDown go to the top or bottom row in the same column. A move past an edge is ignored: End
// then Right stays at 7, four Downs stop at 24, and Right then PageDown gives 25.
void KeyboardTest::keysMoveTheFocusCellAndStopAtTheEdges_data() {
  QTest::addColumn<QList<Qt::Key>>("keys");
  QTest::addColumn<int>("focus");
  using K = QList<Qt::Key>;
  QTest::newRow("starts at the top-left") << K{} << 0;
  QTest::newRow("stops at the top-left") << K{Qt::Key_Left, Qt::Key_Up, Qt::Key_Home, Qt::Key_PageUp} << 0;
  QTest::newRow("arrows step") << K{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left} << 9;
  QTest::newRow("end of the row") << K{Qt::Key_Down, Qt::Key_End} << 15;
  QTest::newRow("stops at the right edge") << K{Qt::Key_End, Qt::Key_Right} << 7;
  QTest::newRow("stops at the bottom") << K{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << 24;
  QTest::newRow("bottom keeps the column") << K{Qt::Key_Right, Qt::Key_PageDown} << 25;
  QTest::newRow("top keeps the column") << K{Qt::Key_End, Qt::Key_PageDown, Qt::Key_PageUp} << 7;
  QTest::newRow("start of the row") << K{Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home} << 24;
}

void KeyboardTest::keysMoveTheFocusCellAndStopAtTheEdges() {
  QFETCH(QList<Qt::Key>, keys);
  QFETCH(int, focus);
  ShownBoard board(kMinedCorner);
  board.Keys(keys);
  QCOMPARE(board.widget.FocusCell(), focus);
  QCOMPARE(board.Rows(), "########\n########\n########\n########\n");  // moving plays nothing
}

// Space and both Enter keys act as a left click, and on an opened number as
// both buttons; F toggles a flag.
void KeyboardTest::keysPressAndFlagTheFocusCell() {
  ShownBoard board({"**......", "........", "........", "........"});
  board.Keys({Qt::Key_F});
  QCOMPARE(board.Rows(), "F#######\n########\n########\n########\n");
  // MCnt falls with each flag: 2 mines less 1 flag gives 1, and removing the flag brings it back
  // to 2.
  QCOMPARE(board.field->MCnt(), 1);
  board.Keys({Qt::Key_F});
  QCOMPARE(board.field->MCnt(), 2);
  // The third F flags cell 0 again, then Space at cell 8 opens the 2 that touches both mines.
  board.Keys({Qt::Key_F, Qt::Key_Down, Qt::Key_Space});
  QCOMPARE(board.Rows(), "F#######\n2#######\n########\n########\n");
  QCOMPARE(board.field->FldStatus(), GameStatus::Playing);

  board.Keys({Qt::Key_Enter});  // one flag around the 2: no chord
  QCOMPARE(board.Rows(), "F#######\n2#######\n########\n########\n");
  // Right from cell 0 reaches cell 1, which gets flagged. Back on cell 8, two flags now match the
  // 2, so Return chords, opens the rest and wins.
  board.Keys({Qt::Key_Up, Qt::Key_Right, Qt::Key_F, Qt::Key_Left, Qt::Key_Down, Qt::Key_Return});
  QCOMPARE(board.Rows(), "FF1.....\n221.....\n........\n........\n");
  QCOMPARE(board.field->FldStatus(), GameStatus::Won);
}

void KeyboardTest::keysWithModifiersAndKeysOnAFinishedBoardDoNothing() {
  ShownBoard board(kMinedCorner);
  // Ctrl and Alt versions of F, Space and Right change neither the board nor the focus cell.
  board.Keys({Qt::Key_F, Qt::Key_Space, Qt::Key_Right}, Qt::ControlModifier);
  board.Keys({Qt::Key_F, Qt::Key_Right}, Qt::AltModifier);
  QCOMPARE(board.Rows(), "########\n########\n########\n########\n");
  QCOMPARE(board.widget.FocusCell(), 0);

  board.Keys({Qt::Key_Space});  // the mine: the game is lost
  QCOMPARE(board.field->FldStatus(), GameStatus::Lost);
  // After the loss, these keys leave the board with only the mine shown.
  board.Keys({Qt::Key_Right, Qt::Key_Space, Qt::Key_F});
  QCOMPARE(board.Rows(), "*#######\n########\n########\n########\n");
}

// The frame lies on top of the tiles: the retained tiles stay as painted, and
// only the focus cell on the screen differs from them.
void KeyboardTest::theFocusFrameIsDrawnOverTheTilesOnceAKeyIsUsed() {
  ShownBoard board(kMinedCorner);
  // Retained holds the painted tiles without any focus frame.
  const QImage tiles = board.widget.Retained();
  const auto shown = [&board] {
    QImage shot(board.widget.size(), QImage::Format_RGB32);
    board.widget.render(&shot);
    return shot;
  };
  // Before any key, no frame is drawn and the screen equals the tiles.
  QCOMPARE(shown(), tiles);

  board.Keys({Qt::Key_Right});
  QCOMPARE(board.widget.Retained(), tiles);
  const QImage framed = shown();
  // Cell 1 of 15-pixel tiles spans x 15 to 29 and y 0 to 14.
  const QRect cell(15, 0, 15, 15);
  for (int y = 0; y < framed.height(); ++y) {
    for (int x = 0; x < framed.width(); ++x) {
      if (!cell.contains(x, y) && framed.pixel(x, y) != tiles.pixel(x, y)) QFAIL("the frame spills over");
    }
  }
  // At offsets 0 and 1 from the corner the frame is black and at offset 2 it is white, while the
  // centre keeps the tile's own pixel.
  QCOMPARE(framed.pixel(cell.topLeft()), qRgb(0, 0, 0));
  QCOMPARE(framed.pixel(cell.bottomRight()), qRgb(0, 0, 0));
  QCOMPARE(framed.pixel(cell.topLeft() + QPoint(1, 1)), qRgb(0, 0, 0));
  QCOMPARE(framed.pixel(cell.topLeft() + QPoint(2, 2)), qRgb(255, 255, 255));
  QCOMPARE(framed.pixel(cell.center()), tiles.pixel(cell.center()));

  // Left moves the frame to cell 0: cell 1's corner is back to the tile, and pixel (0, 0) is now
  // black.
  board.Keys({Qt::Key_Left});
  QCOMPARE(shown().pixel(cell.topLeft()), tiles.pixel(cell.topLeft()));
  QCOMPARE(shown().pixel(0, 0), qRgb(0, 0, 0));
}

void KeyboardTest::aNewShapePutsTheFocusBackAtTheTopLeft() {
  ShownBoard board(kMinedCorner);
  board.Keys({Qt::Key_End, Qt::Key_PageDown});
  // Setting up a 9 × 9 board is a new shape, which sends the focus from the bottom-right corner
  // back to 0. End then reaches 8, the last of 9 columns.
  board.field->Setup(9, 9, 10, 0, 2);
  QCOMPARE(board.widget.FocusCell(), 0);
  board.Keys({Qt::Key_End});
  QCOMPARE(board.widget.FocusCell(), 8);
  board.field->Reset();  // the same shape keeps the focus
  QCOMPARE(board.widget.FocusCell(), 8);
}

void KeyboardTest::aWholeGameIsWonWithTheKeyboardAlone() {
  fMines9 window{kSeed};
  window.mnuGame_Click(2);  // 9 x 9, 10 mines
  BoardWidget* board = Board(window);
  cField& field = window.Field();
  // Walks the cells in order, reaching each covered one by keys alone, then flagging a mine or
  // opening a free cell. The status check skips cells that an earlier opening already uncovered.
  for (int i = 0; i < field.CellCount(); ++i) {
    if (field.Cell(i)->Status() != quillimer::CellStatus::Covered) continue;
    FocusOn(board, i, field.Xx());
    QTest::keyClick(board, field.Cell(i)->Mine() ? Qt::Key_F : Qt::Key_Space);
  }
  QCOMPARE(field.FldStatus(), GameStatus::Won);
  // With all 10 mines flagged, the counter shows 0.
  QCOMPARE(MinesShown(window), "0");
  QCOMPARE(FaceShown(window), quillimer::Face::Won);
  QCOMPARE(Child<quillimer::FaceButton>(&window, "imgSmile")->Outcome(),
           QString("你赢了！用时 %1 秒").arg(TimeShown(window)));
}

void KeyboardTest::aLossHandsTheFocusToTheFaceAndANewGameHandsItBack() {
  fMines9 window{kSeed};
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  BoardWidget* board = Board(window);
  auto* face = Child<quillimer::FaceButton>(&window, "imgSmile");
  // Once the window is active, the board holds the keyboard focus.
  QCOMPARE(QApplication::focusWidget(), board);

  cField& field = window.Field();
  int mine = 0;
  while (!field.Cell(mine)->Mine()) ++mine;
  FocusOn(board, mine, field.Xx());
  QTest::keyClick(board, Qt::Key_Space);
  QCOMPARE(field.FldStatus(), GameStatus::Lost);
  QCOMPARE(face->Outcome(), QString("踩中了雷，游戏结束。用时 %1 秒").arg(TimeShown(window)));
  // After the loss the face button takes the focus, so Space can start a new game without the
  // mouse.
  QCOMPARE(QApplication::focusWidget(), face);

  // Space on the face starts a new game: the status is back to Ready and the focus returns to the
  // board.
  QTest::keyClick(face, Qt::Key_Space);
  QCOMPARE(field.FldStatus(), GameStatus::Ready);
  QCOMPARE(face->Outcome(), QString());
  QCOMPARE(QApplication::focusWidget(), board);
  QCOMPARE(board->FocusCell(), mine);  // a new game on the same board keeps the place
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
