#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "files/Descriptor.h"

namespace quillimer {

// How replacing a file went, and if it failed, at which step and why.
struct ReplaceResult {
  enum class Failure {
    None,
    NoFolder,    // the file's folder cannot be opened
    NotAFile,    // a folder, a pipe or a device is in the file's place
    ReadOnly,    // the file may not be written
    Create,      // no new file can be made beside it
    Write,       // the new content could not be written whole (a full disk)
    Rename,      // the new file could not take the old one's place
    SyncFolder,  // the new content is in place, but the folder could not be
                 // synced: it may not outlive a crash of the machine
  };
  Failure failure = Failure::None;
  int error = 0;  // the system's error number for the failure

  explicit operator bool() const { return failure == Failure::None; }
  // Whether the file is as it was before (or still absent): true on every
  // failure but the last.
  bool OldFileKept() const { return failure != Failure::None && failure != Failure::SyncFolder; }
  // One line in English: the step that failed and the system's reason.
  std::string ToString() const;
};

// Replaces the file at path, in two steps so that the file being written can
// be looked at in between: the constructor makes a new file with an
// unguessable name beside the target, created with the target's final
// permissions, and Commit writes the bytes there, syncs them and renames the
// new file over the target, then syncs the folder. Until Commit succeeds the
// target is exactly as it was; a replacement dropped uncommitted removes its
// new file. Links are followed, a dangling one too (its target is created),
// and an existing file keeps its permissions. A path that is not a regular
// file, or that the user may not write, is refused.
class FileReplacement {
 public:
  explicit FileReplacement(const std::string& path);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // The failure so far; true while the new file is ready for Commit.
  const ReplaceResult& Status() const { return status_; }
  // Puts bytes in place; call once.
  ReplaceResult Commit(std::string_view bytes);

 private:
  ReplaceResult status_;
  Descriptor folder_;
  Descriptor file_;
  std::string name_;
  std::string temp_;
  bool exists_ = false;
  bool created_ = false;  // the new file exists
  bool placed_ = false;   // and has taken the target's place
  mode_t mode_ = 0;
};

// Replaces the file at path with bytes in one go (see FileReplacement).
ReplaceResult ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace quillimer
