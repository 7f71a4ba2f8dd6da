/*
 * Turns a board into text: StatusChar picks one character for a cell's status, and BoardRows fills
 * one space-filled string per row, writing each cell's character at its own column and row.
 */
#include "model/BoardText.h"

#include "model/CellStatus.h"
#include "model/cField.h"

namespace quillimer {

char StatusChar(const cCell& cell) {
  switch (cell.Status()) {
    case CellStatus::Covered: return '#';
    case CellStatus::Flagged: return 'F';
    case CellStatus::Exploded: return '*';
    case CellStatus::Pressed: return 'p';
    // An opened cell with number 3 gives '0' + 3, which is '3'; a cell with number 0 gives '.'.
    case CellStatus::Opened: return cell.Nr() == 0 ? '.' : static_cast<char>('0' + cell.Nr());
    default: return '?';
  }
}

std::vector<std::string> BoardRows(cField& field) {
  std::vector<std::string> rows(static_cast<std::size_t>(field.Yy()), std::string(static_cast<std::size_t>(field.Xx()), ' '));
  for (int i = 0; i < field.CellCount(); ++i) {
    const cCell& cell = *field.Cell(i);
    rows[cell.Y()][cell.X()] = StatusChar(cell);
  }
  return rows;
}

}  // namespace quillimer
