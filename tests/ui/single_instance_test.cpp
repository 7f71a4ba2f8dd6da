// The single-copy lock: held while the first copy lives, taken over from a
// copy that died, and never in the way when it cannot be made.
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "ui/SingleInstance.h"

using quillimer::SingleInstance;

namespace {

qint64 LockOwner(const QString& folder) {
  qint64 pid = 0;
  QString host, application;
  QLockFile(QDir(folder).filePath(SingleInstance::FileName())).getLockInfo(&pid, &host, &application);
  return pid;
}

// The id of a process that has ended.
qint64 DeadProcess() {
  QProcess process;
  process.start(QStringLiteral("true"), {});
  if (!process.waitForStarted()) return 0;
  const qint64 pid = process.processId();
  process.waitForFinished();
  return pid;
}

}  // namespace

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private slots:
  void theFirstCopyHoldsTheLockUntilItEnds() {
    QTemporaryDir folder;
    std::optional<SingleInstance> first(std::in_place, folder.path());
    QVERIFY(first->TryAcquire());
    QCOMPARE(LockOwner(folder.path()), QCoreApplication::applicationPid());
    QVERIFY(!SingleInstance(folder.path()).TryAcquire());
    first.reset();
    QVERIFY(SingleInstance(folder.path()).TryAcquire());
  }

  void theLockOfACopyThatDiedIsTakenOver() {
    QTemporaryDir folder;
    const qint64 dead = DeadProcess();
    QVERIFY(dead > 0);
    QFile leftBehind(QDir(folder.path()).filePath(SingleInstance::FileName()));
    QVERIFY(leftBehind.open(QIODevice::WriteOnly));
    leftBehind.write(QByteArray::number(dead) + "\nquillimer\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    leftBehind.close();

    SingleInstance next(folder.path());
    QVERIFY(next.TryAcquire());
    QCOMPARE(LockOwner(folder.path()), QCoreApplication::applicationPid());
  }

  void aLockThatCannotBeMadeLetsTheProgramRun() {
    QTemporaryDir folder;
    QVERIFY(SingleInstance(QDir(folder.path()).filePath(QStringLiteral("missing"))).TryAcquire());
  }
};

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
