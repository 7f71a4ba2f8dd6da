/*
 * Tests the mine map file layer: WriteMineMap turns a board's mines into rows of 0 and 1 digits
 * ending in CR LF, LoadMineMapFile reads such a file or refuses it with a MineMapRule, BuildField
 * turns a MineMap into a covered board, and ReplaceFile and FileReplacement put new content in
 * place of a file. File tests run in a TempDir and use FilesIn to show that no temporary file is
 * left beside the target. The umask, file size limit and SIGXFSZ handler are changed only for one
 * test and then put back.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <filesystem>

#include "BoardBuilder.h"
#include "Fakes.h"
#include "TempDir.h"
#include "files/MineMapFile.h"
#include "files/ReplaceFile.h"
#include "model/CellStatus.h"
#include "model/cField.h"

namespace quillimer {
namespace {

using testing::BuildBoard;
using testing::TempDir;

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  // Sorted, because directory_iterator yields names in no fixed order.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(WriteMineMap, WritesOneLineOfDigitsPerRowEachEndingInCrLf) {
  auto board = BuildBoard({
      "*.......",
      ".......*",
  });
  EXPECT_EQ(WriteMineMap(*board), "10000000\r\n00000001\r\n");
}

TEST(WriteMineMap, WritesMinesNotWhatThePlayerSees) {
  auto board = BuildBoard({
      "F.o.f..x",
  });
  // Only F and x hold mines here; the flag on a free cell and the opened cell write 0.
  EXPECT_EQ(WriteMineMap(*board), "10000001\r\n");
}

TEST(BuildField, GivesACoveredReadyBoardWithCountsAndNeighbours) {
  MineMap map{8, 2, {}};
  // Mines are row-major, so cell index = y * 8 + x; this string places mines at cells 0, 1 and 15.
  for (char c : std::string("1100000000000001")) map.Mines.push_back(c == '1');
  Random random(1);
  auto board = BuildField(map, "maze.fld", random);

  EXPECT_EQ(board->Xx(), 8);
  EXPECT_EQ(board->Yy(), 2);
  EXPECT_EQ(board->MTot(), 3);
  EXPECT_EQ(board->MCnt(), 3);
  EXPECT_EQ(board->FldStatus(), GameStatus::Ready);
  EXPECT_EQ(board->Index0, -1);
  EXPECT_EQ(board->Tag, "maze.fld");
  EXPECT_EQ(testing::Picture(*board), "########\n########\n");
  // The numbers: cell 2 touches mine 1; cell 8 touches mines 0 and 1.
  EXPECT_EQ(board->Cell(2)->Nr(), 1);
  EXPECT_EQ(board->Cell(8)->Nr(), 2);
  // Cell 14 is 6,1, next to the mine at cell 15.
  EXPECT_EQ(board->Cell(14)->Nr(), 1);
  // Cell 9 is 1,1; with only two rows its neighbours are 0, 1, 2, 8 and 10, listed in ascending
  // order.
  EXPECT_EQ(board->Cell(9)->Ngh(), (std::vector<int>{0, 1, 2, 8, 10}));
  // 13 is the 16 cells less the 3 mines.
  EXPECT_EQ(board->Candidates().size(), 13u);
  EXPECT_EQ(WriteMineMap(*board), "11000000\r\n00000001\r\n");
}

TEST(LoadMineMapFile, ReadsAFileAndRefusesWhatIsNoMap) {
  TempDir dir;
  const MineMapResult map = LoadMineMapFile(dir.Write("a.txt", "00000000\r\n00100000\r\n"));
  ASSERT_TRUE(map);
  EXPECT_EQ(map.map->Yy, 2);

  const MineMapResult missing = LoadMineMapFile(dir / "missing.fld");
  EXPECT_EQ(missing.refusal.rule, MineMapRule::Unreadable);
  // The refusal text ends in the system's message for the errno.
  EXPECT_EQ(missing.refusal.ToString(), "cannot open the file: No such file or directory");
}

TEST(LoadMineMapFile, RefusesWhatIsNoRegularFileWithoutWaitingOnIt) {
  TempDir dir;
  // Nobody ever writes to the pipe: opening it for reading the usual way
  // would wait forever.
  ASSERT_EQ(::mkfifo((dir / "pipe.fld").c_str(), 0600), 0);
  std::filesystem::create_symlink("pipe.fld", dir / "link-to-pipe.fld");
  const struct {
    std::string path, reason;
  } cases[] = {
      {dir / "pipe.fld", "not a regular file"},
      {dir / "link-to-pipe.fld", "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {dir.Path().string(), "a folder, not a file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const MineMapResult refused = LoadMineMapFile(c.path);
    EXPECT_EQ(refused.refusal.rule, MineMapRule::NotAFile);
    EXPECT_EQ(refused.refusal.ToString(), c.reason);
  }
}

TEST(LoadMineMapFile, RefusesATooLargeFileWithoutReadingItWhole) {
  TempDir dir;
  // 166 rows of 255 digits plus CR LF come to 166 x 257 bytes, the largest valid map; the file
  // written here is two bytes larger.
  const std::string largest(166 * 257 + 1, 'x');
  // All bytes are 'x', yet the rule is TooLarge rather than BadCharacter, so size is checked
  // before content.
  EXPECT_EQ(LoadMineMapFile(dir.Write("big.fld", largest + "x")).refusal.rule, MineMapRule::TooLarge);
}

TEST(ReplaceFile, PutsTheNewContentInPlaceAndLeavesNothingBeside) {
  TempDir dir;
  const std::string target = dir.Write("map.fld", "old");
  ::chmod(target.c_str(), 0640);
  ASSERT_TRUE(ReplaceFile(target, "new content"));
  EXPECT_EQ(TempDir::Read(target), "new content");
  // Replacing keeps the target's own permissions rather than giving new ones.
  EXPECT_EQ(std::filesystem::status(target).permissions(), static_cast<std::filesystem::perms>(0640));
  ASSERT_TRUE(ReplaceFile(dir / "fresh.fld", "fresh"));
  EXPECT_EQ(TempDir::Read(dir / "fresh.fld"), "fresh");
  EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"fresh.fld", "map.fld"}));
}

TEST(ReplaceFile, WritesThroughALinkAndKeepsIt) {
  TempDir dir;
  const std::string real = dir.Write("real.fld", "old");
  std::filesystem::create_symlink("real.fld", dir / "link.fld");
  // The link is followed: the real file gets the content and the link itself stays a link.
  ASSERT_TRUE(ReplaceFile(dir / "link.fld", "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.fld"));
  EXPECT_EQ(TempDir::Read(real), "new");
}

TEST(ReplaceFile, CreatesTheMissingTargetOfALinkAndKeepsTheLink) {
  TempDir dir;
  std::filesystem::create_directory(dir / "maps");
  // A chain: a relative link to a link in another folder, whose own relative
  // target does not exist yet.
  std::filesystem::create_symlink("maps/inner.fld", dir / "outer.fld");
  std::filesystem::create_symlink("../maps/made.fld", dir / "maps/inner.fld");
  ASSERT_TRUE(ReplaceFile(dir / "outer.fld", "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "outer.fld"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "maps/inner.fld"));
  EXPECT_EQ(TempDir::Read(dir / "maps/made.fld"), "new");
  EXPECT_EQ(FilesIn(dir.Path() / "maps"), (std::vector<std::string>{"inner.fld", "made.fld"}));

  std::filesystem::create_symlink("loop.fld", dir / "loop.fld");
  // A link to itself cannot be resolved, so the replace fails and the link stays.
  EXPECT_FALSE(ReplaceFile(dir / "loop.fld", "x"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "loop.fld"));
}

// Sets the process's umask for one test.
class Umask {
 public:
  // umask returns the previous mask, which the destructor puts back.
  explicit Umask(mode_t mask) : old_(::umask(mask)) {}
  ~Umask() { ::umask(old_); }

 private:
  mode_t old_;
};

TEST(FileReplacement, WritesANewFileNobodyCanGuessWithTheFinalPermissions) {
  TempDir dir;
  const Umask umask(022);
  const std::string target = dir.Write("map.fld", "old");
  ::chmod(target.c_str(), 0600);
  {
    // Two replacements on one target at once must get two distinct temporary files, so the folder
    // holds three names.
    FileReplacement first(target);
    FileReplacement second(target);
    ASSERT_TRUE(first.Status()) << first.Status().ToString();
    const std::vector<std::string> names = FilesIn(dir.Path());
    ASSERT_EQ(names.size(), 3u);
    for (const std::string& name : names) {
      if (name == "map.fld") continue;
      SCOPED_TRACE(name);
      // Never readable by others, not even while being written.
      EXPECT_EQ(std::filesystem::status(dir / name).permissions(), static_cast<std::filesystem::perms>(0600));
      // Far more names than anybody could create in advance.
      EXPECT_GE(name.size(), std::string("map.fld.tmp").size() + 16);
    }
    // The target stays unchanged until Commit.
    EXPECT_EQ(TempDir::Read(target), "old");
    ASSERT_TRUE(first.Commit("new"));
  }
  // The second was dropped: its file is gone.
  EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"map.fld"}));
  EXPECT_EQ(TempDir::Read(target), "new");
  EXPECT_EQ(std::filesystem::status(target).permissions(), static_cast<std::filesystem::perms>(0600));

  // A new file gets what the umask leaves, from the start.
  FileReplacement fresh(dir / "fresh.fld");
  for (const std::string& name : FilesIn(dir.Path())) {
    EXPECT_EQ(std::filesystem::status(dir / name).permissions(), static_cast<std::filesystem::perms>(
                                                                     name == "map.fld" ? 0600 : 0644));
  }
}

TEST(ReplaceFile, AWriteThatFailsKeepsTheOldFileAndSaysWhy) {
  TempDir dir;
  const std::string target = dir.Write("map.fld", "old");
  // A file size limit stands in for a full disk; the signal it would raise is ignored.
  struct rlimit old {};
  // The current limit is saved so it can be put back after the call.
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // Writing past RLIMIT_FSIZE raises SIGXFSZ, which would end the process by default; with it
  // ignored, the write fails with EFBIG ("File too large").
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 4;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const ReplaceResult result = ReplaceFile(target, "longer than four bytes");
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(result.failure, ReplaceResult::Failure::Write);
  EXPECT_TRUE(result.OldFileKept());
  EXPECT_EQ(result.ToString(), "cannot write the new content: File too large");
  EXPECT_EQ(TempDir::Read(target), "old");
  EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"map.fld"}));
}

// Putting a loaded map in place, as the window and quillimer-cli both do.
TEST(BuildField, StartsLoadedAtTheUsualSizeInTheNormalViewReady) {
  Random random(1);
  auto board = BuildField(MineMap{8, 1, {true, false, false, false, false, false, false, false}}, "one.fld", random);
  testing::RecordingSurface surface;
  testing::RecordingListener listener;
  board->Pic = &surface;
  board->SetListener(&listener);
  board->SetView(DisplayMode::Mines);

  // StartLoaded leaves the board Ready at size 2 in the Normal view and able to take input, with
  // listener events in the order listed.
  board->StartLoaded();

  EXPECT_EQ(board->FldStatus(), GameStatus::Ready);
  EXPECT_EQ(board->Size(), 2);
  EXPECT_EQ(board->View(), DisplayMode::Normal);
  EXPECT_TRUE(surface.enabled);
  EXPECT_TRUE(board->TakesInput());
  EXPECT_EQ(listener.events, (std::vector<std::string>{"FieldEnable", "ChangeSize", "FieldEnable", "Update1"}));
  // One paint per cell of the 8 x 1 board, each a Covered tile, at x positions i * 225 on row 0.
  ASSERT_EQ(surface.paints.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(surface.paints[i], (testing::RecordingSurface::Paint{Tile::Covered + 40, i * 225, 0}));
  }
}

// Every board draws from the generator it is given. Building one, or one
// for a loaded map, draws nothing and seeds nothing, so the game that
// follows deals what it would have dealt without them.
TEST(BuildField, LeavesTheGeneratorAsItWas) {
  // Both generators start from seed 5: shared also serves another cField and a BuildField,
  // untouched serves only the reference.
  Random shared(5), untouched(5);
  cField game(shared), reference(untouched);
  const cField another(shared);
  BuildField(MineMap{8, 1, std::vector<bool>(8, true)}, "full.fld", shared);
  game.Setup(30, 16, 99, 0, 0);
  reference.Setup(30, 16, 99, 0, 0);
  // 480 = 30 x 16; any draw made by the extra board or BuildField would shift shared and change
  // where game's mines go.
  for (int i = 0; i < 480; ++i) ASSERT_EQ(game.Cell(i)->Mine(), reference.Cell(i)->Mine()) << "cell " << i;
}

TEST(ReplaceFile, RefusesWhatItCannotReplaceAndChangesNothing) {
  TempDir dir;
  std::filesystem::create_directory(dir / "folder.fld");
  // A folder at the target is refused as NotAFile and left as it is.
  EXPECT_EQ(ReplaceFile(dir / "folder.fld", "x").failure, ReplaceResult::Failure::NotAFile);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.fld"));
  // A target in a folder that does not exist fails when its folder is opened.
  EXPECT_EQ(ReplaceFile(dir / "no-such-folder/map.fld", "x").ToString(),
            "cannot open the folder: No such file or directory");
  // Neither failure leaves a file behind.
  EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"folder.fld"}));
}

}  // namespace
}  // namespace quillimer
