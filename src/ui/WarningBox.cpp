/*
 * Shows warnings and yes-or-no questions as modal message boxes over the parent window, returning
 * once the box closes.
 */
#include "ui/WarningBox.h"

#include <QMessageBox>

namespace quillimer {

void QtWarningBox::Show(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent_);
  box.exec();
}

bool QtWarningBox::Ask(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent_);
  // Enter answers yes; any result other than Yes counts as no.
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace quillimer
