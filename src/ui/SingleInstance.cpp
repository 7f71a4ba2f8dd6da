#include "ui/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace quillimer {

SingleInstance::SingleInstance(const QString& folder) : lock_(QDir(folder).filePath(FileName())) {
  // A running copy's lock never ages into a stale one; only a dead owner makes it stale.
  lock_.setStaleLockTime(0);
}

bool SingleInstance::TryAcquire() { return lock_.tryLock(0) || lock_.error() != QLockFile::LockFailedError; }

QString SingleInstance::DefaultFolder() {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

QString SingleInstance::FileName() { return QStringLiteral("quillimer.lock"); }

}  // namespace quillimer
