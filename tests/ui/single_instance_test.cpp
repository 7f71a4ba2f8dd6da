// The single-copy lock: held while the first copy lives, free the moment it
// ends, and never in the way when something else stands in its place.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "TempDir.h"
#include "ui/SingleInstance.h"

namespace quillimer {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// A folder as private as a runtime folder.
struct PrivateDir : TempDir {
  PrivateDir() { fs::permissions(Path(), fs::perms::owner_all); }
  std::string Lock() const { return *this / SingleInstance::FileName(); }
};

TEST(SingleInstance, TheFirstCopyHoldsTheLockUntilItEnds) {
  PrivateDir folder;
  std::optional<SingleInstance> first(std::in_place, folder.Path());
  ASSERT_TRUE(first->TryAcquire());
  EXPECT_FALSE(SingleInstance(folder.Path()).TryAcquire());
  first.reset();
  EXPECT_TRUE(SingleInstance(folder.Path()).TryAcquire());
}

TEST(SingleInstance, ALockOfACopyThatDiedIsFreeWhateverItHolds) {
  PrivateDir folder;
  // A child takes the lock and dies without a word; the kernel lets go of it.
  const pid_t child = ::fork();
  if (child == 0) {
    SingleInstance held(folder.Path());
    ::_exit(held.TryAcquire() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(fs::exists(folder.Lock()));
  EXPECT_TRUE(SingleInstance(folder.Path()).TryAcquire());
}

TEST(SingleInstance, WhatStandsInTheLocksPlaceNeitherBlocksNorHangs) {
  struct Case {
    const char* name;
    std::function<void(const PrivateDir&)> plant;
    bool heldAfter;  // whether the copy then holds a real lock
  };
  const Case cases[] = {
      {"an empty file", [](const PrivateDir& d) { d.Write(SingleInstance::FileName(), ""); }, true},
      {"a garbled file", [](const PrivateDir& d) { d.Write(SingleInstance::FileName(), "\xff\x01garbage"); }, true},
      {"a lock naming another host",
       [](const PrivateDir& d) { d.Write(SingleInstance::FileName(), "1\nquillimer\nelsewhere\n"); }, true},
      {"a file nobody may read",
       [](const PrivateDir& d) { ::chmod(d.Write(SingleInstance::FileName(), "1\n").c_str(), 0); }, true},
      {"a pipe", [](const PrivateDir& d) { ::mkfifo(d.Lock().c_str(), 0600); }, true},
      {"a link to an endless device", [](const PrivateDir& d) { fs::create_symlink("/dev/zero", d.Lock()); }, true},
      {"a link to nowhere", [](const PrivateDir& d) { fs::create_symlink(d / "nowhere", d.Lock()); }, true},
      {"an empty folder", [](const PrivateDir& d) { fs::create_directory(d.Lock()); }, true},
      {"a folder with files in it",
       [](const PrivateDir& d) {
         fs::create_directory(d.Lock());
         d.Write(std::string(SingleInstance::FileName()) + "/kept", "x");
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrivateDir folder;
    c.plant(folder);
    SingleInstance first(folder.Path());
    EXPECT_TRUE(first.TryAcquire());
    EXPECT_EQ(SingleInstance(folder.Path()).TryAcquire(), !c.heldAfter);
    EXPECT_FALSE(fs::exists(folder / "nowhere"));
  }
}

TEST(SingleInstance, AFolderOthersCanWriteIsNeverUsed) {
  TempDir shared;
  fs::permissions(shared.Path(), fs::perms::all);
  SingleInstance first(shared.Path());
  EXPECT_TRUE(first.TryAcquire());
  EXPECT_TRUE(SingleInstance(shared.Path()).TryAcquire());
  EXPECT_FALSE(fs::exists(shared / SingleInstance::FileName()));
  // Nor one that cannot be had at all.
  EXPECT_TRUE(SingleInstance(shared / "missing").TryAcquire());
  EXPECT_TRUE(SingleInstance("").TryAcquire());
}

// Sets an environment variable, or removes it when value is null, for one test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SingleInstance, WithoutAPrivateRuntimeFolderTheUserGetsOneOfTheirOwn) {
  PrivateDir runtime;
  TempDir home;
  const ScopedEnv cache("XDG_CACHE_HOME", nullptr);
  const ScopedEnv homeVariable("HOME", home.Path().c_str());
  {
    const ScopedEnv run("XDG_RUNTIME_DIR", runtime.Path().c_str());
    EXPECT_EQ(SingleInstance::DefaultFolder(), runtime.Path().string());
  }
  const std::string own = home / ".cache/quillimer";
  const auto check = [&own] {
    EXPECT_EQ(SingleInstance::DefaultFolder(), own);
    EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_all);
  };
  {
    const ScopedEnv run("XDG_RUNTIME_DIR", nullptr);
    check();
  }
  {
    fs::permissions(runtime.Path(), fs::perms::all);
    const ScopedEnv run("XDG_RUNTIME_DIR", runtime.Path().c_str());
    check();
  }
  {
    const ScopedEnv run("XDG_RUNTIME_DIR", "relative/run");
    check();
  }
  // A cache folder others could write to is refused as well.
  fs::permissions(own, fs::perms::all);
  const ScopedEnv run("XDG_RUNTIME_DIR", nullptr);
  EXPECT_EQ(SingleInstance::DefaultFolder(), "");
}

}  // namespace
}  // namespace quillimer
