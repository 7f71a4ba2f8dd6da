#include "files/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "files/Descriptor.h"

namespace quillimer {
namespace {

namespace fs = std::filesystem;
using Failure = ReplaceResult::Failure;

ReplaceResult Failed(Failure failure) { return {failure, errno}; }

// The path a chain of links ends at, whether or not a file is there yet.
// Saving onto a link must write its target, never cut the link; a link
// whose target is missing creates that target. Intermediate folders are
// left to the kernel to resolve.
bool FollowLinks(fs::path& path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT;
    if (!S_ISLNK(info.st_mode)) return true;
    std::error_code error;
    const fs::path target = fs::read_symlink(path, error);
    if (error) {
      errno = error.value();
      return false;
    }
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  errno = ELOOP;
  return false;
}

// A name no other user can guess and take first: 16 characters of 62, drawn
// from the system's entropy source.
std::string UnguessableName(const std::string& base) {
  static constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::random_device entropy;
  std::string name = base + ".tmp";
  for (int i = 0; i < 16; ++i) name += kAlphabet[entropy() % kAlphabet.size()];
  return name;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::string ReplaceResult::ToString() const {
  const char* step = "";
  switch (failure) {
    case Failure::None: return "replaced";
    case Failure::NoFolder: step = "cannot open the folder"; break;
    case Failure::NotAFile: return "not a regular file";
    case Failure::ReadOnly: step = "the file may not be written"; break;
    case Failure::Create: step = "cannot create a file in the folder"; break;
    case Failure::Write: step = "cannot write the new content"; break;
    case Failure::Rename: step = "cannot put the new file in place"; break;
    case Failure::SyncFolder: step = "written, but the folder cannot be synced"; break;
  }
  return std::string(step) + ": " + std::strerror(error);
}

FileReplacement::FileReplacement(const std::string& path) {
  fs::path target = path;
  if (!FollowLinks(target)) {
    status_ = Failed(Failure::NoFolder);
    return;
  }
  name_ = target.filename();
  if (name_.empty()) {
    errno = EISDIR;
    status_ = Failed(Failure::NotAFile);
    return;
  }
  // Everything happens relative to the folder once opened, so a folder
  // swapped for another midway cannot redirect the steps.
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  folder_ = Descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder_) {
    status_ = Failed(Failure::NoFolder);
    return;
  }

  struct stat existing {};
  exists_ = ::fstatat(folder_.get(), name_.c_str(), &existing, 0) == 0;
  if (exists_ && !S_ISREG(existing.st_mode)) {
    errno = EINVAL;
    status_ = Failed(Failure::NotAFile);
    return;
  }
  if (exists_ && ::faccessat(folder_.get(), name_.c_str(), W_OK, 0) != 0) {
    status_ = Failed(Failure::ReadOnly);
    return;
  }

  // The new file never has more permissions than the final one: a new map
  // gets what the user's umask leaves of 0666, a replaced one its old bits.
  mode_ = exists_ ? (existing.st_mode & 07777) : 0666;
  for (int attempt = 0; attempt < 8 && !file_; ++attempt) {
    temp_ = UnguessableName(name_);
    file_ = Descriptor(
        ::openat(folder_.get(), temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode_ & 0777));
    if (!file_ && errno != EEXIST) break;
  }
  created_ = static_cast<bool>(file_);
  if (!file_) status_ = Failed(Failure::Create);
}

FileReplacement::~FileReplacement() {
  if (created_ && !placed_) ::unlinkat(folder_.get(), temp_.c_str(), 0);
}

ReplaceResult FileReplacement::Commit(std::string_view bytes) {
  if (!status_ || !file_) return status_;
  // The umask may have taken bits the old file had.
  bool written = WriteAll(file_.get(), bytes) && (!exists_ || ::fchmod(file_.get(), mode_) == 0);
  written = written && ::fsync(file_.get()) == 0;
  // A failed close can mean lost bytes: it counts before the rename.
  written = file_.Close() && written;
  if (!written) {
    status_ = Failed(Failure::Write);
  } else if (::renameat(folder_.get(), temp_.c_str(), folder_.get(), name_.c_str()) != 0) {
    status_ = Failed(Failure::Rename);
  } else {
    placed_ = true;
    // Some file systems cannot sync a folder (EINVAL); they have nothing to keep.
    if (::fsync(folder_.get()) != 0 && errno != EINVAL) status_ = Failed(Failure::SyncFolder);
  }
  return status_;
}

ReplaceResult ReplaceFile(const std::string& path, std::string_view bytes) {
  FileReplacement replacement(path);
  return replacement.Commit(bytes);
}

}  // namespace quillimer
