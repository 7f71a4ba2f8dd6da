/*
 * Copies a field into the plain VisibleBoard the odds code reads: its size and mine total, and for
 * each cell its number when opened, kExploded when exploded, and kCovered for any other status.
 */
#include "solver/odds/VisibleBoard.h"

#include "model/CellStatus.h"
#include "model/cField.h"

namespace quillimer {

VisibleBoard SeeBoard(cField& field) {
  VisibleBoard board;
  board.Xx = field.Xx();
  board.Yy = field.Yy();
  board.MTot = field.MTot();
  board.cells.resize(static_cast<std::size_t>(field.CellCount()));
  for (int i = 0; i < field.CellCount(); ++i) {
    const cCell& cell = *field.Cell(i);
    signed char seen = VisibleBoard::kCovered;
    if (cell.Status() == CellStatus::Opened) seen = static_cast<signed char>(cell.Nr());
    if (cell.Status() == CellStatus::Exploded) seen = VisibleBoard::kExploded;
    board.cells[static_cast<std::size_t>(i)] = seen;
  }
  return board;
}

}  // namespace quillimer
