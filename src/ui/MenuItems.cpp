/*
 * Adds named menu actions and separators so they can be looked up by object name, and sets a check
 * mark together with checkability.
 */
#include "ui/MenuItems.h"

#include <QAction>
#include <QMenu>

namespace quillimer {

QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  item->setShortcut(shortcut);
  return item;
}

QAction* AddSeparator(QMenu* menu, const QString& name) {
  QAction* separator = menu->addSeparator();
  separator->setObjectName(name);
  return separator;
}

void SetCheck(QAction* item, bool checked) {
  item->setCheckable(checked);
  item->setChecked(checked);
}

}  // namespace quillimer
