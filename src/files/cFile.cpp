/*
 * Runs the File menu's mine-map save and load through a dialog the caller hands in. Each command
 * first clears its stored failure and the chosen path, then shows the dialog; a cancel returns
 * with both still empty. A save passes the bytes from WriteMineMap to ReplaceFile and keeps only a
 * failed result. A load keeps LoadMineMapFile's refusal or builds a field from the map. Any
 * exception becomes a Write failure with error 0 or an Unreadable refusal.
 */
#include "files/cFile.h"

#include <filesystem>

#include "files/MineMapFile.h"
#include "files/ReplaceFile.h"
#include "model/cField.h"

namespace quillimer {
namespace {

// Both dialogs offer every file and, preselected, the maps; neither returns a
// read-only file.
FileDialogSettings MapDialog(FileDialogSettings::Kind kind, std::string title, std::string mapFilter) {
  FileDialogSettings settings{};
  settings.kind = kind;
  settings.title = std::move(title);
  settings.filters = {{"All files (*.*)", "*.*"}, {std::move(mapFilter), "*.fld"}};
  // With the maps preselected, 2 picks the *.fld entry, which is second in the list above.
  settings.filterIndex = 2;
  settings.defaultExtension = "fld";
  settings.initialName = "MField";
  settings.pathMustExist = true;
  settings.noReadOnly = true;
  return settings;
}

FileDialogSettings SaveSettings() {
  FileDialogSettings settings =
      MapDialog(FileDialogSettings::Kind::Save, "Select the destination file ", "MineField files (*.fld)");
  settings.overwritePrompt = true;
  return settings;
}

FileDialogSettings LoadSettings() {
  // The reader's filter has always been spelt this way.
  FileDialogSettings settings =
      MapDialog(FileDialogSettings::Kind::Open, "Select source file ", "MineFiled files (*.fld)");
  settings.fileMustExist = true;
  return settings;
}

}  // namespace

bool cFile::SaveFld(cField& nField, FileDialog& Cdl) {
  saveFailure_.reset();
  chosen_.clear();
  try {
    const auto path = Cdl.Show(SaveSettings());
    if (!path) return false;
    chosen_ = *path;
    const ReplaceResult result = ReplaceFile(*path, WriteMineMap(nField));
    // A success leaves saveFailure_ empty, as reset above.
    if (!result) saveFailure_ = result;
    return static_cast<bool>(result);
  } catch (...) {
    // Nothing was put in place; no system error to name.
    saveFailure_ = ReplaceResult{ReplaceResult::Failure::Write, 0};
    return false;
  }
}

std::unique_ptr<cField> cFile::LoadFld(FileDialog& Cdl, Random& random) {
  loadRefusal_.reset();
  chosen_.clear();
  try {
    const auto path = Cdl.Show(LoadSettings());
    if (!path) return nullptr;
    chosen_ = *path;
    const MineMapResult result = LoadMineMapFile(*path);
    if (!result) {
      loadRefusal_ = result.refusal;
      return nullptr;
    }
    // The board is named by the file name alone, without its folders: a path ending in
    // maps/easy.fld gives easy.fld.
    return BuildField(*result.map, std::filesystem::path(*path).filename().string(), random);
  } catch (...) {
    loadRefusal_ = MineMapRefusal{MineMapRule::Unreadable, 0, 0, "cannot read the file", 0};
    return nullptr;
  }
}

}  // namespace quillimer
