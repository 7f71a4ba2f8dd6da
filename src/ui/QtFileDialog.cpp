/*
 * Turns file-dialog settings into a QFileDialog and shows it. Each accepted choice is checked
 * against the settings' existence and writability rules, and the dialog reopens until a choice
 * passes or it is cancelled. The chosen path is returned in the filesystem's encoding.
 */
#include "ui/QtFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace quillimer {
namespace {

// A (description, patterns) pair in the dialog's own form. The description
// keeps its words; its list in brackets is rebuilt from the patterns, which
// are separated by ';' and where "*.*" means every file (for Qt, "*.*" would
// leave out names without a dot).
QString QtNameFilter(const std::pair<std::string, std::string>& filter) {
  // Matches a trailing bracketed list and the space around it, e.g. "Text (*.txt)" leaves "Text".
  static const QRegularExpression kBracketedList(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
  const QString description = QString::fromStdString(filter.first).remove(kBracketedList);
  QStringList patterns = QString::fromStdString(filter.second).split(u';', Qt::SkipEmptyParts);
  for (QString& pattern : patterns) {
    pattern = pattern.trimmed();
    if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
  }
  const QString list = patterns.join(u' ');
  // E.g. ("Text (*.txt)", "*.txt;*.*") becomes "Text (*.txt *)"; with no description only the list
  // remains.
  return description.isEmpty() ? list : description + QStringLiteral(" (") + list + u')';
}

}  // namespace

void ApplyFileDialogSettings(QFileDialog& dialog, const FileDialogSettings& settings) {
  dialog.setWindowTitle(QString::fromStdString(settings.title));
  const bool open = settings.kind == FileDialogSettings::Kind::Open;
  dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(settings.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !settings.overwritePrompt);

  QStringList filters;
  for (const auto& filter : settings.filters) filters << QtNameFilter(filter);
  dialog.setNameFilters(filters);
  // filterIndex counts from 1, and an out-of-range index leaves Qt's default selection.
  if (settings.filterIndex >= 1 && settings.filterIndex <= filters.size()) {
    dialog.selectNameFilter(filters[settings.filterIndex - 1]);
  }
  dialog.setDefaultSuffix(QString::fromStdString(settings.defaultExtension));
  dialog.selectFile(QString::fromStdString(settings.initialName));
}

bool FileDialogAccepts(const QString& path, const FileDialogSettings& settings) {
  const QFileInfo file(path);
  const QFileInfo folder(file.absolutePath());
  if (settings.fileMustExist && !file.isFile()) return false;
  if (settings.pathMustExist && !folder.isDir()) return false;
  // A file that exists must be writable; for a new file, its folder must be writable instead.
  if (settings.noReadOnly && !(file.exists() ? file.isWritable() : folder.isWritable())) return false;
  return true;
}

std::optional<std::string> QtFileDialog::Show(const FileDialogSettings& settings) {
  QFileDialog dialog(parent_);
  ApplyFileDialogSettings(dialog, settings);
  // A refused choice reopens the dialog rather than returning, so only cancelling ends with no
  // path.
  while (dialog.exec() == QDialog::Accepted) {
    const QStringList chosen = dialog.selectedFiles();
    if (!chosen.isEmpty() && FileDialogAccepts(chosen.front(), settings)) {
      // encodeName gives the path in the local filesystem encoding, not necessarily UTF-8.
      return QFile::encodeName(chosen.front()).toStdString();
    }
  }
  return std::nullopt;
}

}  // namespace quillimer
