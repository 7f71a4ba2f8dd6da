/*
 * Answers for one board cell by reading everything live from the board widget. Its name comes from
 * the tile the widget reports, its rectangle and row and column from the board's shape, and its
 * state from the widget's focus, enablement and visibility. Actions go back through the widget's
 * PressCell and FlagCell, which do nothing while the board takes no input. A cell is valid only
 * while the widget exists and its index is below the current cell count; text, rect, state, row,
 * column and doAction check that first.
 */
#include "ui/CellAccessible.h"

#include <QWidget>
#include <QWindow>

#include "model/CellStatus.h"
#include "ui/BoardWidget.h"

namespace quillimer {
namespace {

// What a tile shows, in words.
QString CellName(int tile) {
  switch (tile) {
    case Tile::Blank: return "空";
    case Tile::Flag: return "旗";
    case Tile::Mine: return "雷";
    case Tile::Covered: return "未翻开";
    case Tile::Exploded: return "踩中的雷";
    case Tile::WrongFlag: return "错旗";
    default: return QString::number(tile - Tile::Blank);  // the digits 1 to 8
  }
}

}  // namespace

// The press action uses Qt's own pressAction name. The flag action's name is made once here and
// shared by every cell.
const QString& CellAccessible::FlagAction() {
  static const QString name = "Flag";
  return name;
}

CellAccessible::CellAccessible(BoardWidget* board, int index) : board_(board), index_(index) {}

// board_ becomes null once the widget is destroyed. A smaller board makes the higher indexes
// invalid.
bool CellAccessible::isValid() const { return board_ != nullptr && index_ < board_->CellCount(); }

// The cell has no QObject of its own, so it reports the window of the board's top-level widget.
QWindow* CellAccessible::window() const { return board_ != nullptr ? board_->window()->windowHandle() : nullptr; }

QAccessibleInterface* CellAccessible::parent() const { return QAccessible::queryAccessibleInterface(board_); }

QString CellAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name || !isValid()) return {};
  return CellName(board_->TileShown(index_));
}

QRect CellAccessible::rect() const {
  if (!isValid()) return {};
  const QRect cell = board_->CellRect(index_);
  // CellRect is in widget coordinates and Qt wants screen ones, so the top-left corner is mapped
  // and the size is kept.
  return {board_->mapToGlobal(cell.topLeft()), cell.size()};
}

QAccessible::State CellAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  state.focusable = true;
  // At most one cell is focused: the board's focus cell, and only while the board holds keyboard
  // focus.
  state.focused = board_->hasFocus() && board_->FocusCell() == index_;
  state.disabled = !board_->isEnabled();
  state.invisible = !board_->isVisible();
  return state;
}

void* CellAccessible::interface_cast(QAccessible::InterfaceType t) {
  switch (t) {
    case QAccessible::TableCellInterface: return static_cast<QAccessibleTableCellInterface*>(this);
    case QAccessible::ActionInterface: return static_cast<QAccessibleActionInterface*>(this);
    default: return nullptr;
  }
}

// For example, index 21 on a 9-column board gives column 3 and row 2.
int CellAccessible::columnIndex() const { return isValid() ? index_ % board_->Columns() : -1; }
int CellAccessible::rowIndex() const { return isValid() ? index_ / board_->Columns() : -1; }

QStringList CellAccessible::actionNames() const { return {pressAction(), FlagAction()}; }

QString CellAccessible::localizedActionName(const QString& actionName) const {
  if (actionName == pressAction()) return "翻开";
  if (actionName == FlagAction()) return "插旗";
  return {};
}

QString CellAccessible::localizedActionDescription(const QString& actionName) const {
  if (actionName == pressAction()) return "翻开这一格；已翻开的数字旗数够时，翻开其余邻格";
  if (actionName == FlagAction()) return "插上或拔掉旗";
  return {};
}

void CellAccessible::doAction(const QString& actionName) {
  if (!isValid()) return;
  if (actionName == pressAction()) {
    board_->PressCell(index_);
  } else if (actionName == FlagAction()) {
    board_->FlagCell(index_);
  }
}

// These match the widget's keyPressEvent, which also presses on Return and Enter.
QStringList CellAccessible::keyBindingsForAction(const QString& actionName) const {
  if (actionName == pressAction()) return {"Space"};
  if (actionName == FlagAction()) return {"F"};
  return {};
}

}  // namespace quillimer
