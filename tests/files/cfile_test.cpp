/*
 * Tests cFile's save and load through ScriptedDialog, which stands in for the user by recording
 * each FileDialogSettings it is shown and returning one fixed answer, a path or a cancel. The
 * tests check which settings each call asks with, that a saved board loads back covered with the
 * same mines, and how cancels, bad files and failed saves are reported. LoadRefusal and
 * SaveFailure describe the last load or save, so each is checked right after the call that sets
 * it.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <deque>

#include "BoardBuilder.h"
#include "TempDir.h"
#include "files/cFile.h"
#include "files/MineMapFile.h"
#include "model/cField.h"

namespace quillimer {
namespace {

using testing::BuildBoard;
using testing::TempDir;

// Answers each Show with the next scripted answer and remembers what it was
// asked.
class ScriptedDialog : public FileDialog {
 public:
  // A nullopt answer acts as a cancel; any path answer is returned for every Show.
  explicit ScriptedDialog(std::optional<std::string> answer) : answer_(std::move(answer)) {}
  std::optional<std::string> Show(const FileDialogSettings& settings) override {
    asked.push_back(settings);
    return answer_;
  }
  std::vector<FileDialogSettings> asked;

 private:
  std::optional<std::string> answer_;
};

using Filters = std::vector<std::pair<std::string, std::string>>;

TEST(cFile, AsksWithTheSaveAndOpenDialogSettings) {
  Random random(1);
  ScriptedDialog dialog(std::nullopt);
  auto board = BuildBoard({"........"});
  // The save comes first, so asked[0] holds the save settings and asked[1] the open settings.
  cFile().SaveFld(*board, dialog);
  cFile().LoadFld(dialog, random);
  ASSERT_EQ(dialog.asked.size(), 2u);

  const FileDialogSettings& save = dialog.asked[0];
  EXPECT_EQ(save.kind, FileDialogSettings::Kind::Save);
  // Titles and filter labels are compared exactly, the trailing space and the open dialog's
  // spelling included.
  EXPECT_EQ(save.title, "Select the destination file ");
  EXPECT_EQ(save.filters, (Filters{{"All files (*.*)", "*.*"}, {"MineField files (*.fld)", "*.fld"}}));
  EXPECT_TRUE(save.overwritePrompt && save.pathMustExist && save.noReadOnly);
  EXPECT_FALSE(save.fileMustExist);

  const FileDialogSettings& open = dialog.asked[1];
  EXPECT_EQ(open.kind, FileDialogSettings::Kind::Open);
  EXPECT_EQ(open.title, "Select source file ");
  EXPECT_EQ(open.filters, (Filters{{"All files (*.*)", "*.*"}, {"MineFiled files (*.fld)", "*.fld"}}));
  EXPECT_TRUE(open.fileMustExist && open.noReadOnly);
  EXPECT_FALSE(open.overwritePrompt);

  for (const FileDialogSettings& settings : dialog.asked) {
    // Both dialogs share the filter index, default extension and initial name.
    EXPECT_EQ(settings.filterIndex, 2);
    EXPECT_EQ(settings.defaultExtension, "fld");
    EXPECT_EQ(settings.initialName, "MField");
  }
}

TEST(cFile, CancellingEitherDialogFailsAndTouchesNothing) {
  Random random(1);
  ScriptedDialog cancel(std::nullopt);
  auto board = BuildBoard({"*......."});
  cFile file;
  EXPECT_FALSE(file.SaveFld(*board, cancel));
  EXPECT_EQ(file.LoadFld(cancel, random), nullptr);
  // A cancel is no failure to tell.
  EXPECT_FALSE(file.SaveFailure());
  EXPECT_FALSE(file.LoadRefusal());
}

TEST(cFile, SavedBoardLoadsBackWithItsMinesAllCoveredAndNamedAfterTheFile) {
  Random random(1);
  TempDir dir;
  auto board = BuildBoard({
      "*.o.....F",
      "..f....*.",
      "........*",
  });
  ScriptedDialog to(dir / "my map.fld");
  ASSERT_TRUE(cFile().SaveFld(*board, to));
  // Only the mines are written: flags, open cells and flagged free cells all become 0, so
  // "*.o.....F" gives "100000001".
  EXPECT_EQ(TempDir::Read(dir / "my map.fld"), "100000001\r\n000000010\r\n000000001\r\n");

  ScriptedDialog from(dir / "my map.fld");
  auto loaded = cFile().LoadFld(from, random);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Xx(), 9);
  EXPECT_EQ(loaded->Yy(), 3);
  EXPECT_EQ(loaded->MTot(), 4);
  EXPECT_EQ(loaded->MCnt(), 4);
  // Tag is the file name alone, without its folder.
  EXPECT_EQ(loaded->Tag, "my map.fld");
  EXPECT_EQ(testing::Picture(*loaded), "#########\n#########\n#########\n");
  // The same mine map text shows the mines came back in the same cells.
  EXPECT_EQ(WriteMineMap(*loaded), WriteMineMap(*board));
}

TEST(cFile, LoadsAnyFileNameAndRefusesBadContent) {
  Random random(1);
  TempDir dir;
  // The extension is not checked: a .txt file with valid content loads.
  ScriptedDialog odd(dir.Write("notes.txt", "00000000\r\n"));
  auto loaded = cFile().LoadFld(odd, random);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Tag, "notes.txt");

  // A refusal says which rule was broken, and where.
  cFile file;
  ScriptedDialog bad(dir.Write("bad.fld", "00000000\r\n0000x000\r\n"));
  EXPECT_EQ(file.LoadFld(bad, random), nullptr);
  ASSERT_TRUE(file.LoadRefusal());
  EXPECT_EQ(file.LoadRefusal()->rule, MineMapRule::BadCharacter);
  EXPECT_EQ(file.LoadRefusal()->line, 2);
  // Line and column count from 1: the 'x' is the fifth character of the second line.
  EXPECT_EQ(file.LoadRefusal()->column, 5);
  // Chosen keeps the picked path even when the load is refused.
  EXPECT_EQ(file.Chosen(), dir / "bad.fld");

  ScriptedDialog missing(dir / "missing.fld");
  EXPECT_EQ(file.LoadFld(missing, random), nullptr);
  ASSERT_TRUE(file.LoadRefusal());
  EXPECT_EQ(file.LoadRefusal()->rule, MineMapRule::Unreadable);
  EXPECT_EQ(file.LoadRefusal()->error, ENOENT);

  ScriptedDialog good(dir / "notes.txt");
  EXPECT_NE(file.LoadFld(good, random), nullptr);
  // A later successful load clears the earlier refusal.
  EXPECT_FALSE(file.LoadRefusal());
}

TEST(cFile, AFailedSaveLeavesTheOldFileWhole) {
  TempDir dir;
  const std::string old = "11111111\r\n";
  const std::string target = dir.Write("keep.fld", old);
  // Sized but never dimensioned: the board has no cells to write.
  Random random(1);
  // SetXx and SetYy give a size but no cells, so there is nothing to write and the save fails with
  // the old content unchanged.
  cField broken(random);
  broken.SetXx(8);
  broken.SetYy(2);
  ScriptedDialog dialog(target);
  EXPECT_FALSE(cFile().SaveFld(broken, dialog));
  EXPECT_EQ(TempDir::Read(target), old);

  auto board = BuildBoard({"........"});
  std::filesystem::create_directory(dir / "taken.fld");
  ScriptedDialog folder(dir / "taken.fld");
  cFile file;
  EXPECT_FALSE(file.SaveFld(*board, folder));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.fld"));
  ASSERT_TRUE(file.SaveFailure());
  // A folder at the target path is refused as NotAFile, and the folder stays.
  EXPECT_EQ(file.SaveFailure()->failure, ReplaceResult::Failure::NotAFile);
  EXPECT_TRUE(file.SaveFailure()->OldFileKept());

  ScriptedDialog elsewhere(dir / "saved.fld");
  EXPECT_TRUE(file.SaveFld(*board, elsewhere));
  // A later successful save clears the earlier failure.
  EXPECT_FALSE(file.SaveFailure());
}

}  // namespace
}  // namespace quillimer
