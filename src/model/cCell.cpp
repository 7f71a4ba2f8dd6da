/*
 * Applies one player action to a cell and redraws it. Check notes the old status, lets Uncover,
 * ToggleFlag or TogglePressed change it, reports any real change to the field's status census, and
 * then repaints through UpdPic. TileNumber chooses the tile from the field's view and game status.
 */
#include "model/cCell.h"

#include "model/BoardSurface.h"
#include "model/CellStatus.h"
#include "model/Error.h"
#include "model/cField.h"

namespace quillimer {

void cCell::SetNr(int nr) {
  if (nr < 0 || nr > 8) throw errors::CellNr();
  Nr_ = static_cast<std::int8_t>(nr);
}

void cCell::Init(int Index, int Xx, bool nMine) {
  Status_ = CellStatus::Covered;
  // The cell's column and row come from its index. For example, index 21 on a board 8 wide gives X
  // 5 and Y 2.
  X_ = static_cast<std::int16_t>(Index % Xx);
  Y_ = static_cast<std::int16_t>(Index / Xx);
  Mine_ = nMine;
}

void cCell::Check(int nChk, cField& Fld) {
  const int before = Status_;
  switch (nChk) {
    case CheckAction::Uncover: Uncover(); break;
    case CheckAction::ToggleFlag: ToggleFlag(); break;
    case CheckAction::TogglePressed: TogglePressed(); break;
    default: break;
  }
  // The census hears only of real changes, so its counts stay exact. The cell is repainted even
  // when nothing changed.
  if (Status_ != before) Fld.StatusChanged(before, Status_);
  UpdPic(Fld);
}

void cCell::Uncover() {
  if (Status_ == CellStatus::Covered || Status_ == CellStatus::Pressed) {
    Status_ = Mine_ ? CellStatus::Exploded : CellStatus::Opened;
  }
}

void cCell::ToggleFlag() {
  if (Status_ == CellStatus::Covered || Status_ == CellStatus::Pressed) {
    Status_ = CellStatus::Flagged;
  } else if (Status_ == CellStatus::Flagged) {
    Status_ = CellStatus::Covered;
  }
}

void cCell::TogglePressed() {
  if (Status_ == CellStatus::Covered) {
    Status_ = CellStatus::Pressed;
  } else if (Status_ == CellStatus::Pressed) {
    Status_ = CellStatus::Covered;
  }
}

int cCell::TileNumber(const cField& Fld) const {
  switch (Fld.View()) {
    case DisplayMode::Numbers: return Tile::Blank + Nr_;
    case DisplayMode::Mines: return Mine_ ? Tile::Mine : Tile::Blank;
    default: break;
  }
  // Any other display mode draws the normal game.
  const bool lost = Fld.FldStatus() == GameStatus::Lost;
  switch (Status_) {
    // Once the game is lost, covered mines are shown.
    case CellStatus::Covered: return lost && Mine_ ? Tile::Mine : Tile::Covered;
    case CellStatus::Opened: return Tile::Blank + Nr_;
    case CellStatus::Flagged:
      if (!lost) return Tile::Flag;
      // On a loss, a correct flag shows its mine and a wrong one shows as a wrong flag.
      return Mine_ ? Tile::Mine : Tile::WrongFlag;
    case CellStatus::Pressed: return Tile::Blank;
    default: return Tile::Exploded;
  }
}

void cCell::UpdPic(const cField& Fld) const {
  BoardSurface* surface = Fld.Pic;
  if (surface == nullptr) return;  // a board not yet attached to a window
  const int dim = Fld.cDim();
  // The pixel position is the coordinate times the tile edge. For example, X 3 with cDim 60 draws
  // at 180.
  surface->PaintTile(TileNumber(Fld) + Fld.cAdd(), X_ * dim, Y_ * dim);
}

}  // namespace quillimer
