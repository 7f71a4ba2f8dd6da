// The board's own handling of its surface's mouse events.
#include <cmath>

#include "model/CellStatus.h"
#include "model/FieldListener.h"
#include "model/cField.h"

namespace quillimer {

// Positions arrive in twips; they are rounded half to even (the default
// rounding mode) and divided by the tile edge. A point left or right of the
// board is off it just as one above or below: tested by index alone, a point
// past the last column would reach the next row's first cell, and one just
// above the top row would count as row 0.
int cField::IndexAt(float X, float Y) const {
  const float x = std::nearbyint(X);
  const float y = std::nearbyint(Y);
  // Written so that a NaN fails too.
  const auto edge = static_cast<float>(cDim_);
  if (!(x >= 0 && y >= 0 && x < static_cast<float>(Xx_) * edge && y < static_cast<float>(Yy_) * edge)) return -1;
  const long index = static_cast<long>(y) / cDim_ * Xx_ + static_cast<long>(x) / cDim_;
  return index < CellCount() ? static_cast<int>(index) : -1;
}

void cField::TogglePressed(int Index) { Cell(Index)->Check(CheckAction::TogglePressed, *this); }

void cField::ToggleNeighboursPressed(int Index) {
  for (int j : Cell(Index)->Ngh()) TogglePressed(j);
}

void cField::ToggleMine(int Index) {
  freshDeal_ = false;
  cCell& cell = *Cell(Index);
  cell.SetMine(!cell.Mine());
  const int change = cell.Mine() ? 1 : -1;
  MTot_ += change;
  MCnt_ += change;
  cell.UpdPic(*this);
  CntNr();
  CntO();
}

void cField::Pic_Mousedown(std::int16_t Button, std::int16_t /*shift*/, float X, float Y) {
  const int i = IndexAt(X, Y);
  Mouse = static_cast<std::int16_t>(Mouse + Button);
  LastMouse = Button;
  RaiseUpdate(UpdateSign::Pressed);
  if (i < 0) return;
  if (!Edit_) {
    if (Mouse == Button::Left || Mouse == Button::Right) {
      TogglePressed(i);
    } else if (Mouse == (Button::Left | Button::Right)) {
      ToggleNeighboursPressed(i);
    }
  }
  Index0 = i;
}

void cField::Pic_MouseUp(std::int16_t Button, std::int16_t /*shift*/, float /*X*/, float /*Y*/) {
  // A button held since before the last Reset is not in the sum: its release
  // must neither act nor subtract, or the sum would go negative and leave the
  // new board deaf to every later click.
  if ((Mouse & Button) == 0) return;
  const int i = Index0;
  if (InBoard(i)) {
    if (Edit_) {
      ToggleMine(i);
    } else {
      // The held buttons choose the move; any other set of them moves
      // nothing but still counts as a move.
      switch (Mouse) {
        case Button::Left: OpenMove(i); break;
        case Button::Right: FlagMove(i); break;
        case Button::Left | Button::Right:
          ToggleNeighboursPressed(i);
          ChordMove(i);
          break;
        default: EndMove(); break;
      }
    }
  }
  Mouse = static_cast<std::int16_t>(Mouse - Button);
}

void cField::Pic_MouseMove(std::int16_t /*Button*/, std::int16_t /*shift*/, float X, float Y) {
  const int i = IndexAt(X, Y);
  if (Edit_ || i < 0 || i == Index0) return;
  // A press that missed the board leaves no cell to release.
  const bool fromCell = InBoard(Index0);
  if (Mouse == Button::Left) {
    if (fromCell) TogglePressed(Index0);
    TogglePressed(i);
    Index0 = i;
  } else if (Mouse == (Button::Left | Button::Right)) {
    if (fromCell) {
      ToggleNeighboursPressed(Index0);
      TogglePressed(Index0);
    }
    ToggleNeighboursPressed(i);
    TogglePressed(i);
    Index0 = i;
  }
}

void cField::Pic_DblClick() { Mouse = static_cast<std::int16_t>(Mouse + LastMouse); }

}  // namespace quillimer
