#pragma once

namespace quillimer {

class cField;

// Lays a board's mines when its first cell is opened, for a board that
// waits for its first move before its mines are laid (cField::SetMineLayer).
class MineLayer {
 public:
  virtual ~MineLayer() = default;
  // The board's first opening, at start, waits while its mines are laid.
  // The layer answers now or later, with the board's LayMines or
  // LayRandomMines, which then open start; until then the board takes no
  // moves. A new board (Reset) or edit mode drops the request.
  virtual void LayMinesFor(cField& field, int start) = 0;
};

}  // namespace quillimer
