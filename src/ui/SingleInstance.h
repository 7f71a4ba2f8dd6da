#pragma once

#include <string>

#include "files/Descriptor.h"

namespace quillimer {

// Tells whether another copy of the program is running. The first copy holds
// a lock the kernel keeps for it (flock on a file in a folder only this user
// can write) and drops the moment the process ends, however it ends; so a
// copy that died never keeps the next one out, and nothing in the file's
// content matters.
class SingleInstance {
 public:
  // The lock lives in this folder; by default the user's own one.
  explicit SingleInstance(std::string folder = DefaultFolder());

  // False only while another running copy holds the lock. Whatever else is
  // found (no private folder, something that is no lock file in the lock's
  // place, a file system without locks) the program runs: a failed check must
  // not stop it. Never blocks.
  bool TryAcquire();

  // The user's runtime folder when it is private (owned by the user, writable
  // by nobody else); otherwise a folder of the program's own under the user's
  // cache folder, made with mode 0700. Empty when neither can be had.
  static std::string DefaultFolder();
  static const char* FileName() { return "quillimer.lock"; }

 private:
  std::string folder_;
  Descriptor lock_;
};

}  // namespace quillimer
