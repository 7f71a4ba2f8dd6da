// The custom-level dialog driven by keys and clicks, on its own and through
// the Game menu, and the About box.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "model/cField.h"
#include "ui/AppInfo.h"
#include "ui/fAbout.h"
#include "ui/fCustom.h"
#include "ui/WarningBox.h"
#include "ui/fMines9.h"
#include "WindowLookup.h"

using quillimer::testing::Child;
using quillimer::testing::kSeed;
using quillimer::fAbout;
using quillimer::fCustom;
using quillimer::fMines9;

namespace {

// Looks up the dialog's line edit by object name through Child; the Shown accessors and the menu
// test reach txtHeight, txtWidth and txtMines only through this.
QLineEdit* Field(fCustom& dialog, const QString& name) { return Child<QLineEdit>(&dialog, name); }

// A dialog handed 30 columns, 16 rows and 99 mines, shown and active.
struct Shown {
  // Sets x0 (columns), y0 (rows) and m0 (mines) before show(), so the opened dialog presents 30,
  // 16 and 99. The dialog is then made active and awaited because the later key and focus checks
  // need it to hold focus. qFatal ends the run if it never becomes active.
  Shown() {
    dialog.x0 = 30;
    dialog.y0 = 16;
    dialog.m0 = 99;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    if (!QTest::qWaitForWindowActive(&dialog)) qFatal("dialog not active");
  }
  QLineEdit* height() { return Field(dialog, "txtHeight"); }
  QLineEdit* width() { return Field(dialog, "txtWidth"); }
  QLineEdit* mines() { return Field(dialog, "txtMines"); }
  // Empties a field the way a user would, with focus, select-all and Backspace, so the dialog's
  // own key handling sees the edit; setText would send no keys.
  void clear(QLineEdit* field) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
  }
  // Held by value, so each Shown destroys its dialog at the end of its scope;
  // aNewDialogStartsWithItsOwnCaption relies on this to get a fresh dialog.
  fCustom dialog;
};

// Answers the next modal dialog once the command has shown it.
void WhenShown(std::function<void(fCustom&)> answer) {
  // A zero-delay timer fires only once an event loop runs, here the loop of the command's modal
  // dialog, which by then is the active modal widget. If no fCustom is modal, qFatal ends the run
  // instead of leaving the test stuck on an unanswered dialog.
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<fCustom*>(QApplication::activeModalWidget());
    if (dialog == nullptr) qFatal("no custom dialog shown");
    answer(*dialog);
  });
}

}  // namespace

// Each slot builds its own dialog or window, so no state carries from one test to the next; QtTest
// feeds each row of a _data slot to the slot of the same name.
class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // The height field gets the focus on opening, and the fields show y0, x0 and m0 as handed in.
  void opensWithTheValuesHandedIn() {
    Shown shown;
    QCOMPARE(shown.dialog.windowTitle(), QString("自定义难度"));
    QCOMPARE(shown.height()->text(), QString("16"));
    QCOMPARE(shown.width()->text(), QString("30"));
    QCOMPARE(shown.mines()->text(), QString("99"));
    QCOMPARE(QApplication::focusWidget(), shown.height());
    QVERIFY(!shown.dialog.IsCancelled);
  }

  // Only digits get into a field; a character the height field refuses
  // turns the caption into its code.
  void fieldsTakeOnlyDigits_data() {
    // text is the field's content after typing at its end, for example width "30" plus "12" gives
    // "3012". caption is the title afterwards. Only the height field changes it, to the decimal
    // code of the refused character: 'a' gives 97, '-' gives 45 and ' ' gives 32. For "1x2" the
    // digits go in ("16" becomes "1612") and 'x' leaves 120.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::newRow("digits in width") << "txtWidth" << "12" << "3012" << "自定义难度";
    QTest::newRow("letter in width") << "txtWidth" << "a" << "30" << "自定义难度";
    QTest::newRow("minus in mines") << "txtMines" << "-" << "99" << "自定义难度";
    QTest::newRow("space in mines") << "txtMines" << " " << "99" << "自定义难度";
    QTest::newRow("letter in height") << "txtHeight" << "a" << "16" << "97";
    QTest::newRow("minus in height") << "txtHeight" << "-" << "16" << "45";
    QTest::newRow("space in height") << "txtHeight" << " " << "16" << "32";
    QTest::newRow("mixed in height") << "txtHeight" << "1x2" << "1612" << "120";
  }
  void fieldsTakeOnlyDigits() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    Shown shown;
    QLineEdit* edit = Field(shown.dialog, field);
    // end(false) puts the cursor after the existing digits without selecting them, so typed
    // characters are appended rather than replacing the value.
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), text);
    QCOMPARE(shown.dialog.windowTitle(), caption);
  }

  // From "16", Backspace at the end removes the 6 and Delete at the start removes the 1, which
  // leaves the field empty. Neither key counts as a refused character, so the caption stays.
  void backspaceAndDeleteStillEdit() {
    Shown shown;
    shown.height()->setFocus();
    shown.height()->end(false);
    QTest::keyClick(shown.height(), Qt::Key_Backspace);
    shown.height()->home(false);
    QTest::keyClick(shown.height(), Qt::Key_Delete);
    QCOMPARE(shown.height()->text(), QString(""));
    QCOMPARE(shown.dialog.windowTitle(), QString("自定义难度"));
  }

  // Alt with a letter or digit is no typing: nothing gets in, the caption stays.
  void altKeysTypeNothing() {
    Shown shown;
    // No setFocus is needed here, because the height field already has the focus once Shown
    // returns.
    shown.height()->end(false);
    QTest::keyClick(shown.height(), Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(shown.height(), Qt::Key_5, Qt::AltModifier);
    QCOMPARE(shown.height()->text(), QString("16"));
    QCOMPARE(shown.dialog.windowTitle(), QString("自定义难度"));
  }

  // A field without a number keeps the focus: OK and Tab do nothing.
  void anEmptyFieldCannotBeLeft() {
    Shown shown;
    shown.clear(shown.height());
    // With the height empty, OK leaves the dialog open.
    QTest::mouseClick(Child<QPushButton>(&shown.dialog, "cmdOK"), Qt::LeftButton);
    QVERIFY(shown.dialog.isVisible());
    QTest::keyClick(shown.height(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), shown.height());
    // A mouse click on another field is refused as well. y0 keeps the 16 handed in because nothing
    // was stored.
    QTest::mouseClick(shown.mines(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), shown.height());
    QCOMPARE(shown.dialog.y0, 16);
  }

  void tabStoresAValidField() {
    Shown shown;
    shown.clear(shown.height());
    QTest::keyClicks(shown.height(), "20");
    // Tab moves the focus to the width field and also writes 20 into y0 while the dialog is still
    // open, so a field is stored when it is left, not only on OK.
    QTest::keyClick(shown.height(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), shown.width());
    QCOMPARE(shown.dialog.y0, 20);
  }

  // Enter is OK from any control; a field that holds no number, or one too
  // large or negative, leaves its value as handed in.
  void enterTakesTheFieldsThatHoldNumbers_data() {
    // focus names the widget that receives Return. x0, y0 and m0 are the values the dialog holds
    // afterwards. A width of 300 is taken as is, so no board limit applies in the dialog.
    // 99999999999 and -5 both leave the 99. " 20 " is taken as 20. Return on the Cancel button
    // still accepts.
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("mines");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("x0");
    QTest::addColumn<int>("y0");
    QTest::addColumn<int>("m0");
    QTest::newRow("only mines changed") << "16" << "30" << "50" << "txtMines" << 30 << 16 << 50;
    QTest::newRow("empty height") << "" << "40" << "99" << "txtHeight" << 40 << 16 << 99;
    QTest::newRow("width beyond the board") << "16" << "300" << "99" << "txtWidth" << 300 << 16 << 99;
    QTest::newRow("too large for 32 bits") << "16" << "30" << "99999999999" << "txtMines" << 30 << 16 << 99;
    QTest::newRow("pasted negative mines") << "16" << "30" << "-5" << "txtMines" << 30 << 16 << 99;
    QTest::newRow("pasted blanks around") << " 20 " << "30" << "99" << "txtHeight" << 30 << 20 << 99;
    QTest::newRow("from the Cancel button") << "10" << "10" << "10" << "cmdCancel" << 10 << 10 << 10;
  }
  void enterTakesTheFieldsThatHoldNumbers() {
    QFETCH(QString, height);
    QFETCH(QString, width);
    QFETCH(QString, mines);
    QFETCH(QString, focus);
    QFETCH(int, x0);
    QFETCH(int, y0);
    QFETCH(int, m0);
    Shown shown;
    // setText bypasses the digit filter, which is how blanks, a minus sign or an overlong number
    // get into a field for these rows.
    shown.height()->setText(height);
    shown.width()->setText(width);
    shown.mines()->setText(mines);
    auto* focused = Child<QWidget>(&shown.dialog, focus);
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key_Return);
    QVERIFY(!shown.dialog.isVisible());
    // IsCancelled stays false, so Return counts as acceptance even when the Cancel button has the
    // focus.
    QVERIFY(!shown.dialog.IsCancelled);
    QCOMPARE(shown.dialog.x0, x0);
    QCOMPARE(shown.dialog.y0, y0);
    QCOMPARE(shown.dialog.m0, m0);
  }

  void escapeCancelsFromAnEmptyField() {
    Shown shown;
    shown.clear(shown.height());
    // Escape leaves even the empty field that OK and Tab cannot leave, and it marks the dialog
    // cancelled.
    QTest::keyClick(shown.height(), Qt::Key_Escape);
    QVERIFY(!shown.dialog.isVisible());
    QVERIFY(shown.dialog.IsCancelled);
  }

  void cancelButtonCancels() {
    Shown shown;
    QTest::mouseClick(Child<QPushButton>(&shown.dialog, "cmdCancel"), Qt::LeftButton);
    QVERIFY(!shown.dialog.isVisible());
    QVERIFY(shown.dialog.IsCancelled);
  }

  // The close button is no Cancel: the values stand as last accepted.
  void closeButtonKeepsTheValuesAccepted() {
    Shown shown;
    // Tab stores the height 20, but whatever the width field holds after typing 5 is never stored.
    // So close keeps x0 at 30 and y0 at 20, and IsCancelled stays false.
    shown.clear(shown.height());
    QTest::keyClicks(shown.height(), "20");
    QTest::keyClick(shown.height(), Qt::Key_Tab);
    QTest::keyClicks(shown.width(), "5");
    shown.dialog.close();
    QVERIFY(!shown.dialog.isVisible());
    QVERIFY(!shown.dialog.IsCancelled);
    QCOMPARE(shown.dialog.y0, 20);
    QCOMPARE(shown.dialog.x0, 30);
  }

  // Through the Game menu: the dialog proposes the board in force, and what
  // it hands back becomes the board, checked as the custom level.
  void customLevelFromTheMenu_data() {
    // answer selects what the WhenShown callback does. columns, rows and mines describe the board
    // afterwards, and checked is the Game action left checked. Escape keeps 30 × 16 with 99 mines
    // under mnuGame(4). Close keeps those figures but checks mnuGame(11). "wide" keeps the width
    // at 30 even though the dialog itself takes 300 (see the Enter rows), so the window refuses
    // it. "full" asks for 500 mines on 9 × 9 and ends with 81, one per cell.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("mines");
    QTest::addColumn<QString>("checked");
    QTest::newRow("ok") << "ok" << 20 << 10 << 30 << "mnuGame(11)";
    QTest::newRow("escape") << "escape" << 30 << 16 << 99 << "mnuGame(4)";
    QTest::newRow("close button") << "close" << 30 << 16 << 99 << "mnuGame(11)";
    QTest::newRow("width too large") << "wide" << 30 << 10 << 30 << "mnuGame(11)";
    QTest::newRow("more mines than cells") << "full" << 9 << 9 << 81 << "mnuGame(11)";
  }
  void customLevelFromTheMenu() {
    QFETCH(QString, answer);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, mines);
    QFETCH(QString, checked);
    fMines9 window{kSeed};
    int proposedWidth = 0;
    // Records the width the dialog proposed before overwriting it. setText alone stores nothing,
    // so close leaves the board as it was, while Return on txtMines stores all three fields.
    WhenShown([&](fCustom& dialog) {
      proposedWidth = Field(dialog, "txtWidth")->text().toInt();
      Field(dialog, "txtHeight")->setText("10");
      Field(dialog, "txtWidth")->setText(answer == "wide" ? "300" : answer == "full" ? "9" : "20");
      Field(dialog, "txtMines")->setText(answer == "full" ? "500" : "30");
      // Every answer first sets the height to 10; "full" then changes it to 9, which gives a 9 × 9
      // board.
      if (answer == "full") Field(dialog, "txtHeight")->setText("9");
      if (answer == "escape") QTest::keyClick(&dialog, Qt::Key_Escape);
      if (answer == "close") dialog.close();
      if (answer != "escape" && answer != "close") QTest::keyClick(Field(dialog, "txtMines"), Qt::Key_Return);
    });
    // Returns only after the custom dialog has closed, by which time the WhenShown callback has
    // answered it.
    window.mnuGame_Click(11);
    // The dialog opened with the width of the board in force, 30.
    QCOMPARE(proposedWidth, 30);
    QCOMPARE(window.Field().Xx(), columns);
    QCOMPARE(window.Field().Yy(), rows);
    QCOMPARE(window.Field().MTot(), mines);
    QVERIFY(window.findChild<QAction*>(checked)->isChecked());
    // The mine counter shows the new board's total.
    QCOMPARE(Child<QLabel>(&window, "lblMines")->text(), QString::number(mines));
  }

  void aNewDialogStartsWithItsOwnCaption() {
    {
      Shown shown;
      QTest::keyClicks(shown.height(), "a");
      // A refused 'a' turned this dialog's caption into 97. The second dialog, built separately,
      // still opens with the default caption.
      QCOMPARE(shown.dialog.windowTitle(), QString("97"));
    }
    Shown again;
    QCOMPARE(again.dialog.windowTitle(), QString("自定义难度"));
  }

  void aboutShowsTheSameTextEveryTime() {
    fAbout about;
    const QString expected = QString("Quillimer玩家的首选!\n作者网站：\n") + quillimer::AppInfo::kWebHost;
    // The box is shown and closed twice to check that showing it again does not change or add to
    // the text.
    for (int showing = 0; showing < 2; ++showing) {
      about.show();
      QCOMPARE(Child<QPlainTextEdit>(&about, "txtInfo")->toPlainText(), expected);
      QCOMPARE(Child<QLabel>(&about, "lblTitle")->text(), QString("Quillimer"));
      QCOMPARE(Child<QLabel>(&about, "lblVer")->text(), QString("V2005.7"));
      QCOMPARE(Child<QLabel>(&about, "lblAuthor")->text(), QString(quillimer::AppInfo::kMaker));
      QTest::mouseClick(Child<QPushButton>(&about, "cmdOK"), Qt::LeftButton);
      QVERIFY(!about.isVisible());
    }
    QCOMPARE(about.windowTitle(), QString("关于扫雷"));
    QCOMPARE(Child<QLabel>(&about, "Image3")->toolTip(), QString("Tessary"));
  }

  // The window's warnings are modal message boxes over it.
  void warningsAreModalMessageBoxes() {
    fMines9 window{kSeed};
    QString shown;
    // The timer fires inside the message box's modal loop. It joins the title, text and icon with
    // '|' and closes the box so that Show returns. If no QMessageBox is modal it records nothing,
    // and the comparison below fails.
    QTimer::singleShot(0, [&shown] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      shown = box->windowTitle() + "|" + box->text() + "|" + QString::number(box->icon());
      box->close();
    });
    // As the expected string shows, the first argument becomes the box title and the second its
    // text, with the Warning icon.
    quillimer::QtWarningBox(&window).Show("保存扫雷图", "未能保存");
    QCOMPARE(shown, QString("保存扫雷图|未能保存|%1").arg(QMessageBox::Warning));
  }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
