/*
 * Answers Qt's accessibility queries for the board widget as a table, and carries the widget's
 * notices to assistive technology. Cell interfaces are made lazily in child and registered with
 * Qt; cells_ keeps their ids by index, so a later request returns the same interface. DropCells
 * deletes all of them when child meets a new cell count, when Qt delivers a model reset through
 * modelChange, and when the table is destroyed. The static notifiers find the table through Of,
 * which gives null while accessibility is inactive, so the widget can call them at any time.
 */
#include "ui/BoardAccessible.h"

#include "ui/BoardWidget.h"
#include "ui/CellAccessible.h"

namespace quillimer {

BoardAccessible::BoardAccessible(BoardWidget* board) : QAccessibleWidget(board, QAccessible::Table) {}

// The cells are this table's to release, as Qt's own tables do.
BoardAccessible::~BoardAccessible() { DropCells(); }

BoardAccessible* BoardAccessible::Of(BoardWidget* board) {
  if (!QAccessible::isActive()) return nullptr;
  return dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(board));
}

// Made is used rather than child: a cell nobody asked for gets no interface, so there is nobody to
// tell.
void BoardAccessible::CellChanged(BoardWidget* board, int index) {
  const BoardAccessible* table = Of(board);
  QAccessibleInterface* cell = table != nullptr ? table->Made(index) : nullptr;
  if (cell == nullptr) return;
  QAccessibleEvent event(cell, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

// child is used here, making the interface if needed, because a focus event must name the focused
// cell even if it was never asked for.
void BoardAccessible::FocusMoved(BoardWidget* board, int index) {
  const BoardAccessible* table = Of(board);
  QAccessibleInterface* cell = table != nullptr ? table->child(index) : nullptr;
  if (cell == nullptr) return;
  QAccessibleEvent event(cell, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

// Qt hands the event to modelChange before passing it on.
void BoardAccessible::ShapeChanged(BoardWidget* board) {
  if (Of(board) == nullptr) return;
  QAccessibleTableModelChangeEvent event(board, QAccessibleTableModelChangeEvent::ModelReset);
  QAccessible::updateAccessibility(&event);
}

BoardWidget* BoardAccessible::Board() const { return static_cast<BoardWidget*>(widget()); }

QString BoardAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return "雷区";
  return QAccessibleWidget::text(t);
}

// All three read the board live, so they are 0 while the widget has no board.
int BoardAccessible::childCount() const { return Board()->CellCount(); }
int BoardAccessible::columnCount() const { return Board()->Columns(); }
int BoardAccessible::rowCount() const { return Board()->Rows(); }

QAccessibleInterface* BoardAccessible::child(int index) const {
  const int count = childCount();
  if (index < 0 || index >= count) return nullptr;
  // A shape the table never heard of starts afresh.
  if (cells_.size() != static_cast<std::size_t>(count)) {
    // The old interfaces go before the vector is refilled. For example, going from 81 cells to 256
    // deletes up to 81 interfaces and leaves 256 empty slots.
    DropCells();
    cells_.assign(static_cast<std::size_t>(count), 0);
  }
  QAccessible::Id& id = cells_[static_cast<std::size_t>(index)];
  // The registered id is nonzero and is kept, so the next request for this index returns the same
  // interface instead of making another.
  if (id == 0) id = QAccessible::registerAccessibleInterface(new CellAccessible(Board(), index));
  return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* BoardAccessible::Made(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= cells_.size()) return nullptr;
  const QAccessible::Id id = cells_[static_cast<std::size_t>(index)];
  return id != 0 ? QAccessible::accessibleInterface(id) : nullptr;
}

// This is const because the const child must be able to reset the mutable cache.
void BoardAccessible::DropCells() const {
  for (QAccessible::Id id : cells_) {
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }
  cells_.clear();
}

// A cell of another board, or one whose index lies outside the current shape, is not a child.
int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* cell = dynamic_cast<const CellAccessible*>(child);
  if (cell == nullptr || cell->Board() != Board() || !cell->isValid()) return -1;
  return cell->Index();
}

// x and y are screen coordinates. CellAt gives -1 off the board, and child turns that into null.
QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
  return child(Board()->CellAt(Board()->mapFromGlobal(QPoint(x, y))));
}

QAccessibleInterface* BoardAccessible::focusChild() const {
  return Board()->hasFocus() ? child(Board()->FocusCell()) : nullptr;
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

// For example, row 2 and column 3 on a 9-column board is child 2*9+3 = 21.
QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
  return child(row * columnCount() + column);
}

// After this, the next child call rebuilds the vector at the board's current size.
void BoardAccessible::modelChange(QAccessibleTableModelChangeEvent*) { DropCells(); }

}  // namespace quillimer
