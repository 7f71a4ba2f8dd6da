#include "files/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

namespace quillimer {
namespace {

namespace fs = std::filesystem;

// An open descriptor of a new, uniquely named file beside target.
struct TempFile {
  int fd = -1;
  std::string path;
};

TempFile CreateBeside(const fs::path& target) {
  std::random_device entropy;
  for (int attempt = 0; attempt < 100; ++attempt) {
    TempFile temp;
    temp.path = target.string() + ".tmp" + std::to_string(entropy() % 1000000u);
    // 0666 lets the user's umask decide, as for any newly created file.
    temp.fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (temp.fd >= 0 || errno != EEXIST) return temp;
  }
  return {};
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

bool ReplaceFile(const std::string& path, std::string_view bytes) {
  fs::path target = path;
  // Replacing a link would cut it; write to the file it names instead.
  std::error_code error;
  if (fs::symlink_status(target, error).type() == fs::file_type::symlink) {
    target = fs::weakly_canonical(target, error);
    if (error) return false;
  }

  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && (!S_ISREG(existing.st_mode) || ::access(target.c_str(), W_OK) != 0)) return false;

  TempFile temp = CreateBeside(target);
  if (temp.fd < 0) return false;
  bool ok = WriteAll(temp.fd, bytes);
  if (ok && exists) ok = ::fchmod(temp.fd, existing.st_mode & 07777) == 0;
  ok = ok && ::fsync(temp.fd) == 0;
  ok = (::close(temp.fd) == 0) && ok;
  ok = ok && ::rename(temp.path.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temp.path.c_str());
  return ok;
}

}  // namespace quillimer
