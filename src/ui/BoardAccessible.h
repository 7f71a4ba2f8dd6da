#pragma once

#include <QAccessibleWidget>
#include <vector>

namespace quillimer {

class BoardWidget;

// The board as assistive technology sees it: one table named "雷区", its rows
// and columns the board's, each cell a direct child (CellAccessible). A
// cell's interface is made only when someone asks for it, and any cell is
// found from its row and column by arithmetic: the largest board has 42,330.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit BoardAccessible(BoardWidget* board);
  ~BoardAccessible() override;

  // What the board widget tells assistive technology; each does nothing
  // while no assistive technology listens.
  // The look of a cell changed: only a cell someone has asked for hears it.
  static void CellChanged(BoardWidget* board, int index);
  // The keys moved the focus cell.
  static void FocusMoved(BoardWidget* board, int index);
  // The board has a new shape: every cell interface made so far is dropped.
  static void ShapeChanged(BoardWidget* board);

  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* event) override;

 private:
  static BoardAccessible* Of(BoardWidget* board);
  BoardWidget* Board() const;
  // The cell's interface if one was made, else null.
  QAccessibleInterface* Made(int index) const;
  void DropCells() const;

  // The id of each cell's interface by index, 0 where none was made; empty
  // until the first cell is asked for.
  mutable std::vector<QAccessible::Id> cells_;
};

}  // namespace quillimer
