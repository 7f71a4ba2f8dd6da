// Qt's own dialogs speak Chinese like the window, and a missing or damaged
// translation leaves them in English without harm.
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/QtTranslations.h"

namespace {

// The file dialog's own texts, in the order: file name label, accept button, cancel button.
QStringList DialogTexts(QFileDialog::AcceptMode mode) {
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(mode);
  const auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
  const auto accept = mode == QFileDialog::AcceptOpen ? QDialogButtonBox::Open : QDialogButtonBox::Save;
  return {dialog.findChild<QLabel*>("fileNameLabel")->text(), buttons->button(accept)->text(),
          buttons->button(QDialogButtonBox::Cancel)->text()};
}

}  // namespace

class QtTranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs first: once installed, the translations stay for the whole program.
  void missingOrDamagedFileKeepsEnglish_data();
  void missingOrDamagedFileKeepsEnglish();
  void fileDialogSpeaksChinese();
};

void QtTranslationsTest::missingOrDamagedFileKeepsEnglish_data() {
  QTest::addColumn<QByteArray>("content");  // of the translation file; empty: no file
  QTest::newRow("missing") << QByteArray();
  QTest::newRow("damaged") << QByteArray("not a translation");
}

void QtTranslationsTest::missingOrDamagedFileKeepsEnglish() {
  QFETCH(QByteArray, content);
  QTemporaryDir folder;
  if (!content.isEmpty()) {
    QFile file(folder.filePath("qtbase_zh_CN.qm"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  QVERIFY(!quillimer::InstallQtTranslations(*QCoreApplication::instance(), folder.path()));
  QCOMPARE(DialogTexts(QFileDialog::AcceptOpen), QStringList({"File &name:", "&Open", "Cancel"}));
}

void QtTranslationsTest::fileDialogSpeaksChinese() {
  QVERIFY(quillimer::InstallQtTranslations(*QCoreApplication::instance()));
  QCOMPARE(DialogTexts(QFileDialog::AcceptOpen), QStringList({"文件名称(&N)：", "打开(&O)", "取消"}));
  QCOMPARE(DialogTexts(QFileDialog::AcceptSave), QStringList({"文件名称(&N)：", "保存(&S)", "取消"}));
}

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
