#pragma once

#include <QLockFile>
#include <QString>

namespace quillimer {

// Tells whether another copy of the program is running. The first copy holds
// a lock file for as long as it lives; the lock of a copy that died (its
// process is gone) is taken over, so a crash never blocks the next start.
class SingleInstance {
 public:
  // The lock lives in this folder; by default the user's runtime folder.
  explicit SingleInstance(const QString& folder = DefaultFolder());

  // False only while another running copy holds the lock. When no lock can
  // be made at all, the program runs: a failed check must not stop it.
  bool TryAcquire();

  static QString DefaultFolder();
  static QString FileName();

 private:
  QLockFile lock_;
};

}  // namespace quillimer
