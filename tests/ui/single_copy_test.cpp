// Starts the real program twice: the second copy ends at once, silently,
// and the first goes on. Once the first has crashed the next start runs; so
// does one that finds a pipe in the lock's place.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ui/SingleInstance.h"

namespace {

// Whether some process holds the lock at path.
bool LockHeld(const QString& path) {
  const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return held;
}

}  // namespace

class SingleCopyTest : public QObject {
  Q_OBJECT

 private slots:
  void aSecondCopyEndsAtOnce() {
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString lock = QDir(runtime.path()).filePath(quillimer::SingleInstance::FileName());
    // Left by something else: reading it the usual way would wait forever.
    QCOMPARE(::mkfifo(lock.toLocal8Bit().constData(), 0600), 0);

    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(QUILLIMER_PROGRAM, {});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(LockHeld(lock), 10000);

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
    QVERIFY(!LockHeld(lock));

    QProcess third;
    third.setProcessEnvironment(environment);
    third.start(QUILLIMER_PROGRAM, {});
    QVERIFY(third.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(LockHeld(lock), 10000);
    QCOMPARE(third.state(), QProcess::Running);
    third.kill();
    QVERIFY(third.waitForFinished(10000));
  }
};

QTEST_MAIN(SingleCopyTest)
#include "single_copy_test.moc"
