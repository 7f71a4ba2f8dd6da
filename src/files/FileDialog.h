#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quillimer {

// What a file dialog is asked to do; the window turns it into its own dialog.
struct FileDialogSettings {
  enum class Kind { Open, Save } kind;
  std::string title;
  // (description, pattern) pairs, e.g. {"All files (*.*)", "*.*"}.
  std::vector<std::pair<std::string, std::string>> filters;
  int filterIndex;  // 1-based preselected entry of filters
  std::string defaultExtension;
  std::string initialName;
  bool overwritePrompt, pathMustExist, fileMustExist, noReadOnly;
};

// The file dialog the mine-map commands ask for a file.
class FileDialog {
 public:
  virtual ~FileDialog() = default;
  // The chosen file's full path, or nothing when the user cancelled.
  virtual std::optional<std::string> Show(const FileDialogSettings& settings) = 0;
};

}  // namespace quillimer
