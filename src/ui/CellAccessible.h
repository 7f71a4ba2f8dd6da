/*
 * Declares the accessible interface for one board cell. It joins the basic interface with the
 * table-cell and action interfaces that interface_cast hands out. A cell has no QObject and no
 * children; its parent and its table are both the board's interface, looked up from the widget.
 * Each instance is made, registered and deleted by the board table, and keeps only the widget and
 * its own index.
 */
#pragma once

#include <QAccessible>
#include <QPointer>

namespace quillimer {

class BoardWidget;

// One cell of the board table. Its name is what it shows ("未翻开", "旗",
// "空", "1" to "8", "雷", "踩中的雷", "错旗"); its actions are "Press", a left
// click (chording an opened number), and "Flag", a right click.
class CellAccessible : public QAccessibleInterface,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface {
 public:
  // The action methods compare a requested action name against this one.
  static const QString& FlagAction();

  CellAccessible(BoardWidget* board, int index);

  int Index() const { return index_; }
  const BoardWidget* Board() const { return board_; }

  bool isValid() const override;
  // Qt reaches this interface through the id the table registered, not through an object.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override;
  int rowIndex() const override;
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  // The cell's table is its parent, the board's interface.
  QAccessibleInterface* table() const override { return parent(); }

  QStringList actionNames() const override;
  QString localizedActionName(const QString& actionName) const override;
  QString localizedActionDescription(const QString& actionName) const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  // This is a guarded pointer that becomes null when the widget is destroyed, which isValid
  // checks.
  QPointer<BoardWidget> board_;
  // The index is fixed at creation, so it may fall outside the board after a shape change.
  int index_;
};

}  // namespace quillimer
