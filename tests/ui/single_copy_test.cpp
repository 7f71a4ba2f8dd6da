// Starts the real program twice: the second copy ends at once, silently,
// and the first goes on. Once the first has crashed, leaving its lock
// behind, the next start runs.
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/SingleInstance.h"

class SingleCopyTest : public QObject {
  Q_OBJECT

 private slots:
  void aSecondCopyEndsAtOnce() {
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(QUILLIMER_PROGRAM, {});
    QVERIFY(first.waitForStarted());
    const QString lock = QDir(runtime.path()).filePath(quillimer::SingleInstance::FileName());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock), 10000);

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(QUILLIMER_PROGRAM, {});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardOutput(), QByteArray());
    QCOMPARE(first.state(), QProcess::Running);

    first.kill();
    QVERIFY(first.waitForFinished(10000));
    QVERIFY(QFile::exists(lock));

    QProcess third;
    third.setProcessEnvironment(environment);
    third.start(QUILLIMER_PROGRAM, {});
    QVERIFY(third.waitForStarted());
    const auto lockOwner = [&lock] {
      qint64 pid = 0;
      QString host, application;
      QLockFile(lock).getLockInfo(&pid, &host, &application);
      return pid;
    };
    QTRY_COMPARE_WITH_TIMEOUT(lockOwner(), third.processId(), 10000);
    QCOMPARE(third.state(), QProcess::Running);
    third.kill();
    QVERIFY(third.waitForFinished(10000));
  }
};

QTEST_MAIN(SingleCopyTest)
#include "single_copy_test.moc"
