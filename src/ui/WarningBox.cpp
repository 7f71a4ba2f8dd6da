#include "ui/WarningBox.h"

#include <QMessageBox>

namespace quillimer {

void QtWarningBox::Show(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent_);
  box.exec();
}

}  // namespace quillimer
