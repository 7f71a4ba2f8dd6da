#pragma once

#include <QString>
#include <optional>
#include <string>

#include "files/FileDialog.h"

class QFileDialog;
class QWidget;

namespace quillimer {

// The mine-map commands' file dialog on screen: a QFileDialog, modal over
// the main window, set up as the command asks.
class QtFileDialog : public FileDialog {
 public:
  explicit QtFileDialog(QWidget* parent) : parent_(parent) {}

  // A file the settings refuse (read-only, or in a missing folder) reopens
  // the dialog: only a cancel or an acceptable file ends it.
  std::optional<std::string> Show(const FileDialogSettings& settings) override;

 private:
  QWidget* parent_;
};

// Sets every setting on the dialog: title, filters with the preselected one,
// default suffix, initial name, open or save, and the overwrite question.
void ApplyFileDialogSettings(QFileDialog& dialog, const FileDialogSettings& settings);

// Whether the settings let the dialog return this file: an existing file,
// an existing folder, not read-only, as they ask.
bool FileDialogAccepts(const QString& path, const FileDialogSettings& settings);

}  // namespace quillimer
