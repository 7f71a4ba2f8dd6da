#include "files/cFile.h"

#include <filesystem>

#include "files/MineMapFile.h"
#include "files/ReplaceFile.h"
#include "model/cField.h"

namespace quillimer {
namespace {

FileDialogSettings SaveSettings() {
  FileDialogSettings settings{};
  settings.kind = FileDialogSettings::Kind::Save;
  settings.title = "Select the destination file ";
  settings.filters = {{"All files (*.*)", "*.*"}, {"MineField files (*.fld)", "*.fld"}};
  settings.filterIndex = 2;
  settings.defaultExtension = "fld";
  settings.initialName = "MField";
  settings.overwritePrompt = true;
  settings.pathMustExist = true;
  settings.fileMustExist = false;
  settings.noReadOnly = true;
  return settings;
}

FileDialogSettings LoadSettings() {
  FileDialogSettings settings{};
  settings.kind = FileDialogSettings::Kind::Open;
  settings.title = "Select source file ";
  // The reader's filter has always been spelt this way.
  settings.filters = {{"All files (*.*)", "*.*"}, {"MineFiled files (*.fld)", "*.fld"}};
  settings.filterIndex = 2;
  settings.defaultExtension = "fld";
  settings.initialName = "MField";
  settings.overwritePrompt = false;
  // A file that must exist lies in a folder that exists.
  settings.pathMustExist = true;
  settings.fileMustExist = true;
  settings.noReadOnly = true;
  return settings;
}

}  // namespace

bool cFile::SaveFld(cField& nField, FileDialog& Cdl) {
  try {
    const auto path = Cdl.Show(SaveSettings());
    if (!path) return false;
    return ReplaceFile(*path, WriteMineMap(nField));
  } catch (...) {
    return false;
  }
}

std::unique_ptr<cField> cFile::LoadFld(FileDialog& Cdl) {
  try {
    const auto path = Cdl.Show(LoadSettings());
    if (!path) return nullptr;
    const MineMapResult result = LoadMineMapFile(*path);
    if (!result) return nullptr;
    return BuildField(*result.map, std::filesystem::path(*path).filename().string());
  } catch (...) {
    return nullptr;
  }
}

}  // namespace quillimer
