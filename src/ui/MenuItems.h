#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;

namespace quillimer {

// Adds an item with its caption and shortcut, named for lookup.
QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut = {});
QAction* AddSeparator(QMenu* menu, const QString& name);

// Sets or removes an item's check mark. Only a checked item is checkable, so
// choosing an unchecked item never checks it behind its command's back.
void SetCheck(QAction* item, bool checked);

}  // namespace quillimer
