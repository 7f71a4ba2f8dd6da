// The File, Edit, View, Compute and Help commands of the real window, with
// the file dialog answered by the test.
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "BitmapPicture.h"
#include "BoardBuilder.h"
#include "files/FileDialog.h"
#include "model/CellStatus.h"
#include "model/cField.h"
#include "solver/cCompute.h"
#include "solver/odds/ExactCompletion.h"
#include "ui/AppInfo.h"
#include "ui/BoardWidget.h"
#include "ui/FaceButton.h"
#include "ui/fAbout.h"
#include "ui/FileFailureText.h"
#include "ui/fMines9.h"
#include "RecordingWarnings.h"
#include "WindowLookup.h"

using namespace quillimer::testing;
using quillimer::BoardWidget;
using quillimer::cField;
using quillimer::fMines9;
namespace GameStatus = quillimer::GameStatus;

namespace {

// Answers every file dialog with the path it holds, or cancels.
class AnsweringDialog : public quillimer::FileDialog {
 public:
  std::optional<std::string> Show(const quillimer::FileDialogSettings& settings) override {
    ++shown;
    lastKind = settings.kind;
    return answer;
  }
  std::optional<std::string> answer;
  int shown = 0;
  quillimer::FileDialogSettings::Kind lastKind{};
};

// A window whose file dialog the test answers, and a folder for its maps.
struct Desk {
  Desk() {
    auto answering = std::make_unique<AnsweringDialog>();
    dialog = answering.get();
    window.SetFileDialog(std::move(answering));
    auto recording = std::make_unique<RecordingWarnings>();
    warnings = recording.get();
    window.SetWarningBox(std::move(recording));
  }

  // Writes a map drawn with '*' for mines and '.' for free cells.
  QString WriteMap(const QString& name, const QStringList& rows) {
    QByteArray text;
    for (const QString& row : rows) text += QString(row).replace('*', '1').replace('.', '0').toLatin1() + "\r\n";
    return WriteFile(name, text);
  }
  QString WriteFile(const QString& name, const QByteArray& content) {
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) qFatal("cannot write %s", qPrintable(path));
    return path;
  }
  void Load(const QString& path) {
    dialog->answer = path.toStdString();
    Item(window, "mnuFile(0)")->trigger();
  }

  QTemporaryDir folder;
  fMines9 window{kSeed};
  AnsweringDialog* dialog = nullptr;
  RecordingWarnings* warnings = nullptr;
};

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Where the window's board holds its mines.
QList<int> Mines(fMines9& window) {
  QList<int> mined;
  for (int i = 0; i < window.Field().CellCount(); ++i) {
    if (window.Field().Cell(i)->Mine()) mined << i;
  }
  return mined;
}

const QStringList kCornerMines = {
    "*.......",
    "........",
    "........",
    ".......*",
};

}  // namespace

class CommandsTest : public QObject {
  Q_OBJECT

 public slots:
  void recordUrl(const QUrl& url) { openedUrls << url; }

 private:
  QList<QUrl> openedUrls;

 private slots:
  // The window's one generator: the same seed deals the same boards, and
  // loading a map draws nothing from it.
  void boardsFollowTheWindowsSeed() {
    Desk loading;
    fMines9 plain{kSeed};
    QCOMPARE(Mines(loading.window), Mines(plain));
    loading.Load(loading.WriteMap("corners.fld", kCornerMines));
    for (fMines9* window : {&loading.window, &plain}) Item(*window, "mnuGame(4)")->trigger();
    QCOMPARE(Mines(loading.window), Mines(plain));
    fMines9 other{kSeed + 1};
    QVERIFY(Mines(other) != Mines(plain));
  }

  void loadingAMapInstallsItReady() {
    Desk desk;
    desk.Load(desk.WriteMap("corners.fld", kCornerMines));
    cField& field = desk.window.Field();
    QCOMPARE(desk.dialog->lastKind, quillimer::FileDialogSettings::Kind::Open);
    QCOMPARE(desk.window.windowTitle(), QString("Mines - corners.fld"));
    QCOMPARE(field.Xx(), 8);
    QCOMPARE(field.Yy(), 4);
    QVERIFY(field.Cell(0)->Mine() && field.Cell(31)->Mine());
    QCOMPARE(field.MTot(), 2);
    QCOMPARE(field.FldStatus(), GameStatus::Ready);
    QCOMPARE(MinesShown(desk.window), QString("2"));
    QCOMPARE(FaceShown(desk.window), quillimer::Face::Smiling);
    QCOMPARE(Child<QLabel>(&desk.window, "lblTime")->text(), QString("0"));
    // Eight columns take the largest tiles only.
    QCOMPARE(Checked(desk.window), QStringList({"mnuGame(11)", "mnuView(3)", "mnuView(5)"}));
    QCOMPARE(desk.window.centralWidget()->width(), 8 * 31);
    QVERIFY(Item(desk.window, "mnuComp(0)")->isEnabled());
    // The board plays: the clicked cell opens the free region.
    Click(desk.window, Qt::LeftButton, 12);
    QCOMPARE(field.Cell(12)->Status(), quillimer::CellStatus::Opened);
  }

  void loadedMapsTakeTheTileSizeTheirWidthSuits_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("size");
    QTest::newRow("15 columns") << 15 << 3;
    QTest::newRow("16 columns") << 16 << 2;
    QTest::newRow("68 columns") << 68 << 2;
    QTest::newRow("69 columns") << 69 << 1;
    QTest::newRow("129 columns") << 129 << 0;
  }
  void loadedMapsTakeTheTileSizeTheirWidthSuits() {
    QFETCH(int, columns);
    QFETCH(int, size);
    Desk desk;
    desk.Load(desk.WriteMap("wide.fld", {QString(columns, '.'), QString(columns, '*')}));
    QCOMPARE(desk.window.Field().Xx(), columns);
    QCOMPARE(desk.window.Field().Size(), size);
  }

  // A cancelled dialog or a file that is no map leaves the game as it was.
  // A refused map is told why, in a box; a cancel shows nothing.
  void aRefusedMapLeavesTheGameAlone_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("told");
    QTest::newRow("cancelled") << QByteArray() << true << QString();
    QTest::newRow("lines ended by LF") << QByteArray("10000000\n00000000\n") << false
                                       << "导入扫雷图|无法导入扫雷图“bad.fld”：第 1 行，第 9 列，含有数字和行尾（CR LF）以外的字符。";
    QTest::newRow("seven columns") << QByteArray("1000000\r\n") << false
                                   << "导入扫雷图|无法导入扫雷图“bad.fld”：第 1 行，第 8 列，每行须有 8 至 255 个字符。";
    QTest::newRow("a letter") << QByteArray("00000000\r\n1000a000\r\n") << false
                              << "导入扫雷图|无法导入扫雷图“bad.fld”：第 2 行，第 5 列，含有数字和行尾（CR LF）以外的字符。";
    QTest::newRow("empty") << QByteArray() << false << "导入扫雷图|无法导入扫雷图“bad.fld”：文件是空的。";
  }
  void aRefusedMapLeavesTheGameAlone() {
    QFETCH(QByteArray, content);
    QFETCH(bool, cancel);
    QFETCH(QString, told);
    Desk desk;
    Click(desk.window, Qt::RightButton, 0);
    cField* before = &desk.window.Field();
    desk.dialog->answer = cancel ? std::nullopt : std::optional(desk.WriteFile("bad.fld", content).toStdString());
    Item(desk.window, "mnuFile(0)")->trigger();
    QCOMPARE(desk.dialog->shown, 1);
    QCOMPARE(&desk.window.Field(), before);
    QCOMPARE(desk.window.windowTitle(), QString("Quillimer"));
    QCOMPARE(before->Cell(0)->Status(), quillimer::CellStatus::Flagged);
    QCOMPARE(MinesShown(desk.window), QString("98"));
    QCOMPARE(Checked(desk.window), QStringList({"mnuGame(4)", "mnuView(2)", "mnuView(5)"}));
    QCOMPARE(desk.warnings->told, told.isEmpty() ? QStringList() : QStringList{told});
  }

  // A save that fails says so and that the old file is as it was; a save
  // that works, or a cancelled one, shows nothing.
  void aFailedSaveIsTold() {
    Desk desk;
    QDir(desk.folder.path()).mkdir("taken.fld");
    desk.dialog->answer = desk.folder.filePath("taken.fld").toStdString();
    Item(desk.window, "mnuFile(1)")->trigger();
    QCOMPARE(desk.warnings->told,
             QStringList{"保存扫雷图|未能保存扫雷图“taken.fld”：该位置不是普通文件。\n原文件未被改动。"});

    desk.warnings->told.clear();
    desk.dialog->answer = std::nullopt;
    Item(desk.window, "mnuFile(1)")->trigger();
    desk.dialog->answer = desk.folder.filePath("kept.fld").toStdString();
    Item(desk.window, "mnuFile(1)")->trigger();
    QCOMPARE(desk.warnings->told, QStringList());
    QVERIFY(QFile::exists(desk.folder.filePath("kept.fld")));
  }

  // The system's reason in words, and no claim that the old file is whole
  // once the new content has taken its place.
  void saveFailureTexts_data() {
    using Failure = quillimer::ReplaceResult::Failure;
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");
    QTest::newRow("disk full") << int(Failure::Write) << ENOSPC
                               << "未能保存扫雷图“m.fld”：无法写入全部内容（磁盘已满）。\n原文件未被改动。";
    QTest::newRow("read-only folder") << int(Failure::Create) << EACCES
                                      << "未能保存扫雷图“m.fld”：无法在文件夹中新建文件（没有权限）。\n原文件未被改动。";
    QTest::newRow("not synced") << int(Failure::SyncFolder) << EIO
                                << "扫雷图“m.fld”已写入，但无法确认已存入磁盘（读写出错）。";
    QTest::newRow("rare error") << int(Failure::Rename) << EXDEV
                                << QString("未能保存扫雷图“m.fld”：无法替换原文件（系统错误 %1：%2）。\n原文件未被改动。")
                                       .arg(EXDEV)
                                       .arg(QString::fromLocal8Bit(std::strerror(EXDEV)));
  }
  void saveFailureTexts() {
    QFETCH(int, failure);
    QFETCH(int, error);
    QFETCH(QString, text);
    const quillimer::ReplaceResult result{static_cast<quillimer::ReplaceResult::Failure>(failure), error};
    QCOMPARE(quillimer::SaveFailureText("/a/folder/m.fld", result), text);
  }

  // A map laid out in edit mode, saved and loaded again, keeps its mines.
  void savedMapLoadsAgain() {
    Desk desk;
    desk.Load(desk.WriteMap("start.fld", kCornerMines));
    Item(desk.window, "mnuEdit(0)")->trigger();
    Item(desk.window, "mnuEdit(2)")->trigger();
    for (int index : {3, 10, 29}) Click(desk.window, Qt::LeftButton, index);
    const QString saved = desk.folder.filePath("made.fld");
    desk.dialog->answer = saved.toStdString();
    Item(desk.window, "mnuFile(1)")->trigger();
    QCOMPARE(desk.dialog->lastKind, quillimer::FileDialogSettings::Kind::Save);
    QCOMPARE(ReadFile(saved), QByteArray("00010000\r\n00100000\r\n00000000\r\n00000100\r\n"));
    desk.Load(saved);
    QCOMPARE(desk.window.windowTitle(), QString("Mines - made.fld"));
    QCOMPARE(desk.window.Field().MTot(), 3);
    for (int index : {3, 10, 29}) QVERIFY(desk.window.Field().Cell(index)->Mine());
    // The new board starts outside edit mode, and so does the Edit menu.
    QVERIFY(!desk.window.Field().Edit());
    QVERIFY(!Item(desk.window, "mnuEdit(0)")->isChecked());
    QVERIFY(!Item(desk.window, "mnuEdit(2)")->isEnabled());
    QVERIFY(!Item(desk.window, "mnuEdit(3)")->isEnabled());
  }

  void aLevelAfterALoadKeepsTheCaption() {
    Desk desk;
    desk.Load(desk.WriteMap("corners.fld", kCornerMines));
    Item(desk.window, "mnuGame(3)")->trigger();
    QCOMPARE(desk.window.windowTitle(), QString("Mines - corners.fld"));
    QCOMPARE(Checked(desk.window), QStringList({"mnuGame(3)", "mnuView(3)", "mnuView(5)"}));
    Item(desk.window, "mnuGame(0)")->trigger();
    QCOMPARE(Checked(desk.window), QStringList({"mnuGame(3)", "mnuView(3)", "mnuView(5)"}));
  }

  void editModeShowsTheMinesAndEnablesItsCommands() {
    Desk desk;
    Item(desk.window, "mnuEdit(0)")->trigger();
    QVERIFY(desk.window.Field().Edit());
    QCOMPARE(Checked(desk.window), QStringList({"mnuEdit(0)", "mnuGame(4)", "mnuView(2)", "mnuView(7)"}));
    QVERIFY(Item(desk.window, "mnuEdit(2)")->isEnabled());
    QVERIFY(Item(desk.window, "mnuEdit(3)")->isEnabled());
    Item(desk.window, "mnuEdit(0)")->trigger();
    QVERIFY(!desk.window.Field().Edit());
    QCOMPARE(Checked(desk.window), QStringList({"mnuGame(4)", "mnuView(2)", "mnuView(5)"}));
    QVERIFY(!Item(desk.window, "mnuEdit(2)")->isEnabled());
    QVERIFY(!Item(desk.window, "mnuEdit(3)")->isEnabled());
  }

  // Clearing sets the total to 0 and leaves the flags, so the counter shows
  // 0 less the flags; each random mine adds one.
  void clearingAndAddingMines() {
    Desk desk;
    Click(desk.window, Qt::RightButton, 0);
    Item(desk.window, "mnuEdit(0)")->trigger();
    Item(desk.window, "mnuEdit(2)")->trigger();
    QCOMPARE(desk.window.Field().MTot(), 0);
    QCOMPARE(MinesShown(desk.window), QString("-1"));
    QCOMPARE(desk.window.Field().Cell(0)->Status(), quillimer::CellStatus::Flagged);
    for (int i = 0; i < desk.window.Field().CellCount(); ++i) QVERIFY(!desk.window.Field().Cell(i)->Mine());
    Item(desk.window, "mnuEdit(3)")->trigger();
    Item(desk.window, "mnuEdit(3)")->trigger();
    QCOMPARE(desk.window.Field().MTot(), 2);
    QCOMPARE(MinesShown(desk.window), QString("1"));
  }

  // The numbers view shows the cleared board's numbers, not the ones it had.
  void clearingRedrawsTheNumbers() {
    Desk desk;
    desk.Load(desk.WriteMap("corners.fld", kCornerMines));
    Item(desk.window, "mnuEdit(0)")->trigger();
    Item(desk.window, "mnuView(6)")->trigger();
    Item(desk.window, "mnuEdit(2)")->trigger();
    cField& field = desk.window.Field();
    const QImage blank = BitmapPicture(quillimer::Tile::Blank + field.cAdd());
    const QImage shown = Board(desk.window)->Retained().convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < field.CellCount(); ++i) {
      const QPoint corner = QPoint(i % field.Xx(), i / field.Xx()) * blank.width();
      QCOMPARE(shown.copy(QRect(corner, blank.size())), blank);
    }
  }

  // A click in edit mode shows the new mine count and the face of the status.
  void editClicksKeepTheCounterUpToDate() {
    Desk desk;
    Item(desk.window, "mnuEdit(0)")->trigger();
    int free = 0;
    while (desk.window.Field().Cell(free)->Mine()) ++free;
    Click(desk.window, Qt::LeftButton, free);
    QTRY_COMPARE(MinesShown(desk.window), QString("100"));
    QCOMPARE(FaceShown(desk.window), quillimer::Face::Smiling);
    Click(desk.window, Qt::LeftButton, free);
    QTRY_COMPARE(MinesShown(desk.window), QString("99"));
  }

  // The seconds counter stands in edit mode, whatever is clicked or chosen:
  // the board's clock is off there.
  void editModeLeavesTheSecondsCounterAlone() {
    Desk desk;
    desk.Load(desk.WriteMap("corners.fld", kCornerMines));
    Click(desk.window, Qt::LeftButton, 9);
    QCOMPARE(desk.window.Field().FldStatus(), GameStatus::Playing);
    Child<QLabel>(&desk.window, "lblTime")->setText("37");  // as a tick 37 s into the game left it
    Item(desk.window, "mnuEdit(0)")->trigger();
    Click(desk.window, Qt::LeftButton, 10);
    QTRY_COMPARE(MinesShown(desk.window), QString("3"));
    Item(desk.window, "mnuEdit(3)")->trigger();
    QCOMPARE(MinesShown(desk.window), QString("4"));
    Item(desk.window, "mnuEdit(2)")->trigger();
    QCOMPARE(MinesShown(desk.window), QString("0"));
    QCOMPARE(TimeShown(desk.window), QString("37"));
  }

  // A tall map whose tile size by width would give a window taller than the
  // screen (1920 x 1080 here) falls back to the largest size that fits; a
  // larger size chosen from the View menu falls back the same way.
  void tallMapsFitTheScreen_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("size");
    QTest::newRow("12 x 95 at 8 px, not 31") << 12 << 95 << 1;
    QTest::newRow("8 x 166 at 4 px") << 8 << 166 << 0;
    QTest::newRow("8 x 30 keeps 31 px") << 8 << 30 << 3;
    QTest::newRow("60 x 166 at 4 px, not 15") << 60 << 166 << 0;
  }
  void tallMapsFitTheScreen() {
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, size);
    Desk desk;
    desk.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk.window));
    desk.Load(desk.WriteMap("tall.fld", QStringList(rows, QString(columns, '.'))));
    QCOMPARE(desk.window.Field().Size(), size);
    QCOMPARE(Board(desk.window)->height(), rows * cField::TileEdge(size) / 15);
    QCOMPARE(Checked(desk.window), QStringList({"mnuGame(11)", QString("mnuView(%1)").arg(size), "mnuView(5)"}));
    const QRect room = desk.window.screen()->availableGeometry();
    QVERIFY(desk.window.frameGeometry().height() <= room.height());
    for (int larger = size + 1; larger <= 3; ++larger) {
      if (!Item(desk.window, QString("mnuView(%1)").arg(larger))->isEnabled()) continue;
      Item(desk.window, QString("mnuView(%1)").arg(larger))->trigger();
      QCOMPARE(desk.window.Field().Size(), size);
    }
  }

  void addingAMineToAFullBoardDoesNothing() {
    Desk desk;
    desk.Load(desk.WriteMap("full.fld", {"********"}));
    Item(desk.window, "mnuEdit(0)")->trigger();
    Item(desk.window, "mnuEdit(3)")->trigger();
    QCOMPARE(desk.window.Field().MTot(), 8);
    QCOMPARE(MinesShown(desk.window), QString("8"));
  }

  void viewCommandsSetSizeAndModeWithTheirCheckMarks_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("view");
    QTest::newRow("8 px") << "mnuView(1)" << 1 << 0;
    QTest::newRow("31 px") << "mnuView(3)" << 3 << 0;
    QTest::newRow("4 px, not for 30 columns") << "mnuView(0)" << 2 << 0;
    QTest::newRow("numbers") << "mnuView(6)" << 2 << 1;
    QTest::newRow("mines") << "mnuView(7)" << 2 << 2;
  }
  void viewCommandsSetSizeAndModeWithTheirCheckMarks() {
    QFETCH(QString, item);
    QFETCH(int, size);
    QFETCH(int, view);
    Desk desk;
    Item(desk.window, item)->trigger();
    QCOMPARE(desk.window.Field().Size(), size);
    QCOMPARE(desk.window.Field().View(), view);
    QCOMPARE(Checked(desk.window), QStringList({"mnuGame(4)", QString("mnuView(%1)").arg(size), QString("mnuView(%1)").arg(view + 5)}));
    const int edge = desk.window.Field().cDim() / BoardWidget::kTwipsPerPixel;
    QCOMPARE(desk.window.centralWidget()->size(), QSize(30 * edge, 27 + 16 * edge));
    // The surface shows every cell as the board now draws it.
    const QImage shown = Child<BoardWidget>(&desk.window, "Picture1")->Retained();
    QCOMPARE(shown.size(), QSize(30 * edge, 16 * edge));
  }

  // Each Compute command runs its job on the window's board, which then
  // looks exactly as the solver leaves the same position.
  void computeCommandsRunTheirJobs_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("job");
    QTest::newRow("simple") << "mnuComp(0)" << quillimer::Job::Simple;
    QTest::newRow("advanced") << "mnuComp(1)" << quillimer::Job::Advanced;
    QTest::newRow("chord all") << "mnuComp(2)" << quillimer::Job::ChordAll;
    QTest::newRow("auto simple") << "mnuComp(4)" << quillimer::Job::AutoSimple;
    QTest::newRow("auto advanced") << "mnuComp(5)" << quillimer::Job::AutoAdvanced;
  }
  void computeCommandsRunTheirJobs() {
    QFETCH(QString, item);
    QFETCH(int, job);
    const std::vector<std::string_view> rows = {
        "*.......",
        "........",
        "..*.....",
        "........",
        "*...*..*",
    };
    Desk desk;
    QStringList map;
    for (std::string_view row : rows) map << QString::fromLatin1(row.data(), static_cast<int>(row.size()));
    desk.Load(desk.WriteMap("solve.fld", map));
    // Open the top row's free region and flag the corner mine, so that every
    // job has something to prove.
    const int opened = 2, flagged = 0;
    Click(desk.window, Qt::LeftButton, opened);
    Click(desk.window, Qt::RightButton, flagged);

    auto reference = quillimer::testing::BuildBoard(rows);
    reference->ChkCell(opened);
    reference->ToggleFlag(flagged);
    reference->SetFldStatus(GameStatus::Playing);
    reference->ChkWin();
    QCOMPARE(Picture(desk.window.Field()), Picture(*reference));

    const std::string before = Picture(*reference);
    quillimer::cCompute().Init(job, *reference);
    QVERIFY(Picture(*reference) != before);
    Item(desk.window, item)->trigger();
    QCOMPARE(Picture(desk.window.Field()), Picture(*reference));
    QCOMPARE(desk.window.Field().FldStatus(), reference->FldStatus());
    QCOMPARE(MinesShown(desk.window), QString::number(reference->MCnt()));
    // The busy pointer went away with the job.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  // The web pages open on the maker's site, the read-me beside the program;
  // "推荐给朋友" opens nothing.
  void helpOpensItsPages_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QUrl>("url");
    const QString site = quillimer::AppInfo::kWebHost;
    QTest::newRow("games page") << "mnuGameHome" << QUrl(site + "/ridoruded.htm");
    QTest::newRow("program page") << "mnuHome" << QUrl(site + "/softinfo/njlgbzadk.htm");
    QTest::newRow("read-me") << "mnuHelp" << QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/readme.txt");
  }
  void helpOpensItsPages() {
    QFETCH(QString, item);
    QFETCH(QUrl, url);
    QDesktopServices::setUrlHandler(url.scheme(), this, "recordUrl");
    openedUrls.clear();
    Desk desk;
    Item(desk.window, item)->trigger();
    Item(desk.window, "mnuMail")->trigger();
    QDesktopServices::unsetUrlHandler(url.scheme());
    QCOMPARE(openedUrls, QList<QUrl>({url}));
  }

  // Whatever shows modally is closed, so that a wrong dialog fails the test
  // instead of waiting for a click; one shown without blocking finds nothing.
  void aboutIsShownModally() {
    Desk desk;
    QString shown = "nothing modal";
    QTimer::singleShot(0, &desk.window, [&shown, &desk] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      shown = QString("%1 over %2: %3")
                  .arg(modal->metaObject()->className(), modal->parentWidget() == &desk.window ? "the window" : "?",
                       modal->windowTitle());
      if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->done(QDialog::Rejected);
      } else {
        modal->close();
      }
    });
    Item(desk.window, "mnuAbout")->trigger();
    QCOMPARE(shown, QString("quillimer::fAbout over the window: 关于扫雷"));
  }

  // The sibling game starts from beside the program, without the window
  // waiting for it; when it is missing, nothing happens.
  void theSiblingGameStartsFromBesideTheProgram() {
    Desk desk;
    const QString sibling = QCoreApplication::applicationDirPath() + "/Tessary";
    struct Remove {
      QString path;
      ~Remove() { QFile::remove(path); }
    } remove{sibling};
    QFile::remove(sibling);
    Item(desk.window, "mnuTessary")->trigger();
    QCOMPARE(desk.window.Field().FldStatus(), GameStatus::Ready);

    const QString started = desk.folder.filePath("started");
    QFile script(sibling);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(("#!/bin/sh\ntouch '" + started + "'\n").toUtf8());
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    Item(desk.window, "mnuTessary")->trigger();
    QTRY_VERIFY(QFile::exists(started));
  }

  // A loaded map keeps its own mines with "无猜模式" on: its first click
  // opens at once.
  void aLoadedMapIsPlayedAsItIsWithNoGuessModeOn() {
    Desk desk;
    Item(desk.window, "mnuNoGuess")->trigger();
    desk.Load(desk.WriteMap("corners.fld", kCornerMines));
    QVERIFY(!desk.window.Field().MinesPending());
    QCOMPARE(Mines(desk.window), QList<int>({0, 31}));
    Click(desk.window, Qt::LeftButton, 1);
    QCOMPARE(desk.window.Field().Cell(1)->Status(), quillimer::CellStatus::Opened);
  }

  // The additions come after each menu's own items, behind a separator.
  void additionsFollowTheMenusOwnItems() {
    Desk desk;
    auto tail = [&](const QString& title) {
      for (QMenu* menu : desk.window.findChildren<QMenu*>()) {
        if (menu->title() != title) continue;
        QStringList names;
        for (QAction* item : menu->actions()) names << (item->isSeparator() ? "-" : item->objectName());
        return names.mid(names.size() - 4);
      }
      return QStringList();
    };
    QCOMPARE(tail("视图(&V)"), QStringList({"mnuView(6)", "mnuView(7)", "-", "mnuOdds"}));
    QCOMPARE(tail("游戏(&G)"), QStringList({"-", "mnuGame(11)", "-", "mnuNoGuess"}));
    QCOMPARE(tail("计算(C)"), QStringList({"mnuComp(5)", "-", "mnuHint", "mnuAutoExact"}));
  }

  // The figures appear over the covered cells once the worker is done, follow
  // each move, and go again with the item, leaving the board as it was.
  void probabilitiesShowOverTheBoard() {
    Desk desk;
    desk.Load(desk.WriteMap("corners.fld", kCornerMines));
    BoardWidget* board = Board(desk.window);
    Click(desk.window, Qt::LeftButton, 1);
    const QImage plain = board->grab().toImage().convertToFormat(QImage::Format_RGB32);

    Item(desk.window, "mnuOdds")->trigger();
    QVERIFY(Item(desk.window, "mnuOdds")->isChecked());
    QTRY_VERIFY(!board->Odds().empty());
    // The 1 at (1,0) sees the corner and two cells below: one mine among three.
    QCOMPARE(board->Odds()[0].kind, quillimer::CellOdds::Kind::Odds);
    QVERIFY(board->grab().toImage().convertToFormat(QImage::Format_RGB32) != plain);

    // The blank region opens round the corner, whose mine is then certain.
    Click(desk.window, Qt::LeftButton, 11);
    QTRY_VERIFY(!board->Odds().empty());
    QCOMPARE(board->Odds()[0].kind, quillimer::CellOdds::Kind::Mine);

    Item(desk.window, "mnuOdds")->trigger();
    QVERIFY(!Item(desk.window, "mnuOdds")->isChecked());
    QVERIFY(board->Odds().empty());
    QTest::qWait(50);
    QVERIFY(board->Odds().empty());
    QCOMPARE(board->grab().toImage().convertToFormat(QImage::Format_RGB32),
             board->Retained().convertToFormat(QImage::Format_RGB32));
  }

  // A new level repaints the shown window (the face) while the board is
  // between sizes, with the last figures still held.
  void probabilitiesSurviveANewLevel() {
    Desk desk;
    desk.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk.window));
    Item(desk.window, "mnuOdds")->trigger();
    QTRY_VERIFY(!Board(desk.window)->Odds().empty());
    Item(desk.window, "mnuGame(9)")->trigger();
    QTRY_COMPARE(Board(desk.window)->Odds().size(), std::size_t{255 * 166});
    Item(desk.window, "mnuGame(2)")->trigger();
    QTRY_COMPARE(Board(desk.window)->Odds().size(), std::size_t{9 * 9});
  }

  // The hint frames a certainly safe cell and plays nothing; the next move
  // takes the frame away.
  void hintFramesASafeCell() {
    Desk desk;
    desk.Load(desk.WriteMap("corners.fld", kCornerMines));
    Click(desk.window, Qt::LeftButton, 1);
    Click(desk.window, Qt::LeftButton, 9);
    const std::string before = Picture(desk.window.Field());
    Item(desk.window, "mnuHint")->trigger();
    const int hint = Board(desk.window)->Hint();
    QVERIFY(hint >= 0);
    QVERIFY(!desk.window.Field().Cell(hint)->Mine());
    QCOMPARE(Picture(desk.window.Field()), before);
    Click(desk.window, Qt::LeftButton, hint);
    QCOMPARE(Board(desk.window)->Hint(), -1);
  }

  // The exact completion plays on the window's board what it plays on the
  // same position elsewhere.
  void exactCompletionPlaysWhatIsProved() {
    Desk desk;
    desk.Load(desk.WriteMap("corners.fld", kCornerMines));
    Click(desk.window, Qt::LeftButton, 1);
    Click(desk.window, Qt::LeftButton, 9);
    // kCornerMines, as the board builder reads it.
    auto reference = quillimer::testing::BuildBoard({"*.......", "........", "........", ".......*"});
    for (int cell : {1, 9}) reference->ChkCell(cell);
    reference->SetFldStatus(GameStatus::Playing);
    reference->ChkWin();
    quillimer::AutoExact(*reference);
    Item(desk.window, "mnuAutoExact")->trigger();
    QCOMPARE(Picture(desk.window.Field()), Picture(*reference));
    QCOMPARE(desk.window.Field().FldStatus(), GameStatus::Won);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  void exitClosesTheWindow() {
    Desk desk;
    desk.window.show();
    Item(desk.window, "mnuFile(3)")->trigger();
    QVERIFY(!desk.window.isVisible());
  }
};

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
