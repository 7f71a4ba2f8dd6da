// The mine-map file dialog: every setting reaches the QFileDialog, and only
// a file the settings allow comes back.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "files/cFile.h"
#include "model/cField.h"
#include "ui/QtFileDialog.h"

using quillimer::FileDialogSettings;

namespace {

// Keeps what the mine-map commands ask for, and cancels.
class Recorder : public quillimer::FileDialog {
 public:
  // Copies the settings and returns no file, so the command gets no path to read or write.
  std::optional<std::string> Show(const FileDialogSettings& settings) override {
    asked = settings;
    return std::nullopt;
  }
  FileDialogSettings asked{};
};

// The settings the mine-map commands really ask with: the open dialog with
// the reader's, the save dialog with the writer's.
FileDialogSettings MapSettings(FileDialogSettings::Kind kind) {
  // Runs the real LoadFld or SaveFld against a Recorder, so the tests check the exact settings the
  // commands pass. qFatal ends the run if a command asked for the other kind of dialog.
  Recorder recorder;
  quillimer::Random random(1);
  if (kind == FileDialogSettings::Kind::Open) {
    quillimer::cFile().LoadFld(recorder, random);
  } else {
    quillimer::cField board(random);
    quillimer::cFile().SaveFld(board, recorder);
  }
  if (recorder.asked.kind != kind) qFatal("the command asked with another kind of dialog");
  return recorder.asked;
}

// Answers each file dialog that opens with the next of its answers, typed as
// names in the folder, and cancels once they run out.
class Answerer : public QObject {
 public:
  // Answering is armed in the constructor, so the Answerer must exist before the Show call it
  // answers.
  Answerer(QString folder, QStringList answers) : folder_(std::move(folder)), answers_(std::move(answers)) {
    Answer();
  }
  int Shown() const { return shown_; }

 private:
  void Answer() {
    // Each zero-delay timer fires inside a modal loop. If no file dialog is modal yet, it re-arms
    // and tries again. Otherwise it counts the dialog and rejects it once the answers run out. If
    // answers remain, it types the next name in the folder, accepts, and re-arms for any dialog
    // opened after a refusal.
    QTimer::singleShot(0, this, [this] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return Answer();
      ++shown_;
      if (answers_.isEmpty()) return dialog->reject();
      dialog->setDirectory(folder_);
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(answers_.takeFirst());
      static_cast<QDialog*>(dialog)->accept();  // QFileDialog checks the name, then closes
      Answer();
    });
  }

  QString folder_;
  QStringList answers_;
  // Counts every dialog seen, including the one finally rejected.
  int shown_ = 0;
};

}  // namespace

class FileDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void everySettingReachesTheDialog_data() {
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("mapFilter");
    // Load and save pass different titles and map filters; the rows hold each exactly as the
    // commands pass it.
    QTest::newRow("load") << true << "Select source file " << "MineFiled files (*.fld)";
    QTest::newRow("save") << false << "Select the destination file " << "MineField files (*.fld)";
  }

  void everySettingReachesTheDialog() {
    QFETCH(bool, open);
    QFETCH(QString, title);
    QFETCH(QString, mapFilter);
    QFileDialog dialog;
    // The QFileDialog is only configured here, never shown.
    quillimer::ApplyFileDialogSettings(
        dialog, MapSettings(open ? FileDialogSettings::Kind::Open : FileDialogSettings::Kind::Save));

    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(dialog.acceptMode(), open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    QCOMPARE(dialog.fileMode(), open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The open dialog skips the overwrite confirmation; the save dialog keeps it.
    QCOMPARE(dialog.testOption(QFileDialog::DontConfirmOverwrite), open);
    // "*.*" becomes "*": Qt would otherwise hide the names without a dot.
    QCOMPARE(dialog.nameFilters(), QStringList({"All files (*)", mapFilter}));
    QCOMPARE(dialog.selectedNameFilter(), mapFilter);
    QCOMPARE(dialog.defaultSuffix(), QString("fld"));
    // Both kinds preselect the name MField.fld.
    QCOMPARE(QFileInfo(dialog.selectedFiles().value(0)).fileName(), QString("MField.fld"));
  }

  void onlyWhatTheSettingsAllowIsAccepted() {
    QTemporaryDir folder;
    const QString existing = folder.filePath("map.fld");
    QFile file(existing);
    // Creates an empty file so that "existing" really exists on disk.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString fresh = folder.filePath("new.fld");
    const QString inMissingFolder = folder.filePath("missing/new.fld");
    const FileDialogSettings load = MapSettings(FileDialogSettings::Kind::Open);
    const FileDialogSettings save = MapSettings(FileDialogSettings::Kind::Save);

    // Load accepts only an existing file. Save also accepts a new name, but not one inside a
    // folder that does not exist.
    QVERIFY(quillimer::FileDialogAccepts(existing, load));
    QVERIFY(!quillimer::FileDialogAccepts(fresh, load));
    QVERIFY(quillimer::FileDialogAccepts(existing, save));
    QVERIFY(quillimer::FileDialogAccepts(fresh, save));
    QVERIFY(!quillimer::FileDialogAccepts(inMissingFolder, save));
  }

  void aRefusedFileReopensTheDialog() {
    QTemporaryDir folder;
    QWidget window;
    quillimer::QtFileDialog dialog(&window);
    // The first name lies in a missing folder, which save refuses, so the dialog opens again. The
    // second, new.fld, is accepted and comes back as a full path, and the Answerer has seen two
    // dialogs.
    Answerer answerer(folder.path(), {"missing/new.fld", "new.fld"});
    const auto chosen = dialog.Show(MapSettings(FileDialogSettings::Kind::Save));
    QCOMPARE(answerer.Shown(), 2);
    QVERIFY(chosen.has_value());
    QCOMPARE(QString::fromStdString(*chosen), folder.filePath("new.fld"));
  }

  void cancellingChoosesNothing() {
    QTemporaryDir folder;
    QWidget window;
    quillimer::QtFileDialog dialog(&window);
    // With no answers, the first dialog is rejected and Show returns nullopt.
    Answerer answerer(folder.path(), {});
    QCOMPARE(dialog.Show(MapSettings(FileDialogSettings::Kind::Open)), std::nullopt);
  }
};

QTEST_MAIN(FileDialogTest)
#include "file_dialog_test.moc"
