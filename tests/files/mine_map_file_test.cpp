#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "BoardBuilder.h"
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
  EXPECT_EQ(WriteMineMap(*board), "10000001\r\n");
}

TEST(BuildField, GivesACoveredReadyBoardWithCountsAndNeighbours) {
  MineMap map{8, 2, {}};
  for (char c : std::string("1100000000000001")) map.Mines.push_back(c == '1');
  auto board = BuildField(map, "maze.fld");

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
  EXPECT_EQ(board->Cell(14)->Nr(), 1);
  EXPECT_EQ(board->Cell(9)->Ngh(), (std::vector<int>{0, 1, 2, 8, 10}));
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
  EXPECT_EQ(missing.refusal.ToString(), "cannot open the file: No such file or directory");

  EXPECT_EQ(LoadMineMapFile(dir.Path().string()).refusal.rule, MineMapRule::Unreadable);
}

TEST(LoadMineMapFile, RefusesATooLargeFileWithoutReadingItWhole) {
  TempDir dir;
  const std::string largest(166 * 257 + 1, 'x');
  EXPECT_EQ(LoadMineMapFile(dir.Write("big.fld", largest + "x")).refusal.rule, MineMapRule::TooLarge);
  // An endless file: reading it whole would never end.
  EXPECT_EQ(LoadMineMapFile("/dev/zero").refusal.rule, MineMapRule::TooLarge);
}

TEST(ReplaceFile, PutsTheNewContentInPlaceAndLeavesNothingBeside) {
  TempDir dir;
  const std::string target = dir.Write("map.fld", "old");
  ::chmod(target.c_str(), 0640);
  ASSERT_TRUE(ReplaceFile(target, "new content"));
  EXPECT_EQ(TempDir::Read(target), "new content");
  EXPECT_EQ(std::filesystem::status(target).permissions(), static_cast<std::filesystem::perms>(0640));
  ASSERT_TRUE(ReplaceFile(dir / "fresh.fld", "fresh"));
  EXPECT_EQ(TempDir::Read(dir / "fresh.fld"), "fresh");
  EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"fresh.fld", "map.fld"}));
}

TEST(ReplaceFile, WritesThroughALinkAndKeepsIt) {
  TempDir dir;
  const std::string real = dir.Write("real.fld", "old");
  std::filesystem::create_symlink("real.fld", dir / "link.fld");
  ASSERT_TRUE(ReplaceFile(dir / "link.fld", "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.fld"));
  EXPECT_EQ(TempDir::Read(real), "new");
}

TEST(ReplaceFile, RefusesWhatItCannotReplaceAndChangesNothing) {
  TempDir dir;
  std::filesystem::create_directory(dir / "folder.fld");
  EXPECT_FALSE(ReplaceFile(dir / "folder.fld", "x"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.fld"));
  EXPECT_FALSE(ReplaceFile(dir / "no-such-folder/map.fld", "x"));
  EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"folder.fld"}));
}

}  // namespace
}  // namespace quillimer
