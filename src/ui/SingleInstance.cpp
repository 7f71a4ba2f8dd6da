#include "ui/SingleInstance.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace quillimer {
namespace {

// The folder at path opened, if only this user can write to it: in a folder
// others can write, they could plant a file in the lock's place or hold the
// lock themselves.
Descriptor OpenPrivateFolder(const std::string& path) {
  if (path.empty()) return Descriptor();
  Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  struct stat info {};
  if (!folder || ::fstat(folder.get(), &info) != 0) return Descriptor();
  if (info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) return Descriptor();
  return folder;
}

std::string AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] == '/' ? value : "";
}

std::string CacheFolder() {
  std::string cache = AbsoluteFromEnvironment("XDG_CACHE_HOME");
  if (!cache.empty()) return cache;
  std::string home = AbsoluteFromEnvironment("HOME");
  if (home.empty()) {
    const passwd* user = ::getpwuid(::geteuid());
    if (user == nullptr || user->pw_dir == nullptr || user->pw_dir[0] != '/') return "";
    home = user->pw_dir;
  }
  return home + "/.cache";
}

}  // namespace

SingleInstance::SingleInstance(std::string folder) : folder_(std::move(folder)) {}

std::string SingleInstance::DefaultFolder() {
  const std::string runtime = AbsoluteFromEnvironment("XDG_RUNTIME_DIR");
  if (OpenPrivateFolder(runtime)) return runtime;
  const std::string cache = CacheFolder();
  if (cache.empty()) return "";
  // Made only where missing; an existing folder keeps its mode and is
  // checked before use.
  ::mkdir(cache.c_str(), 0700);
  const std::string own = cache + "/quillimer";
  ::mkdir(own.c_str(), 0700);
  return OpenPrivateFolder(own) ? own : "";
}

bool SingleInstance::TryAcquire() {
  const Descriptor folder = OpenPrivateFolder(folder_);
  if (!folder) return true;
  // At most twice: once as found, and once after clearing away whatever
  // stood in the lock's place.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Not following a link and not waiting on a pipe: the open itself can
    // neither be redirected nor hang.
    Descriptor file(
        ::openat(folder.get(), FileName(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
    struct stat info {};
    if (file && ::fstat(file.get(), &info) == 0 && S_ISREG(info.st_mode)) {
      if (::flock(file.get(), LOCK_EX | LOCK_NB) == 0) {
        lock_ = std::move(file);
        return true;
      }
      return errno != EWOULDBLOCK;
    }
    // A folder, a pipe, a link or a file this user cannot open is no running
    // copy's lock: it is cleared away. What cannot be cleared lets the program run.
    file.Close();
    if (::unlinkat(folder.get(), FileName(), 0) != 0 && ::unlinkat(folder.get(), FileName(), AT_REMOVEDIR) != 0) {
      return true;
    }
  }
  return true;
}

}  // namespace quillimer
