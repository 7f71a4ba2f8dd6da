#pragma once

#include <cstdint>

#include "model/NeighbourList.h"

namespace quillimer {

class cField;

// One square of the minefield. A cell holds no reference to its board: every
// operation that needs the board receives it as Fld.
class cCell {
 public:
  int X() const { return X_; }
  int Y() const { return Y_; }
  int Status() const { return Status_; }

  bool Mine() const { return Mine_; }
  void SetMine(bool mine) { Mine_ = mine; }

  int Nr() const { return Nr_; }
  // Fails with error 100 outside 0..8, keeping the old value.
  void SetNr(int nr);

  // The neighbour indexes in the fixed order up-left, up, up-right, left,
  // right, down-left, down, down-right.
  const NeighbourList& Ngh() const { return Ngh_; }
  // Appends one index; never replaces or removes.
  void AddNgh(int nNgh) { Ngh_.push_back(nNgh); }

  void Init(int Index, int Xx, bool nMine);
  // Applies an action (CheckAction) and redraws the cell on Fld.
  void Check(int nChk, cField& Fld);
  // Draws the cell's tile on Fld's surface.
  void UpdPic(const cField& Fld) const;
  // The tile number (100..113) the cell shows on Fld.
  int TileNumber(const cField& Fld) const;

 private:
  void Uncover();
  void ToggleFlag();
  void TogglePressed();

  // Narrow fields: the largest board has 42,330 cells.
  bool Mine_ = false;
  std::int8_t Nr_ = 0;
  std::int8_t Status_ = 0;
  std::int16_t X_ = 0;
  std::int16_t Y_ = 0;
  NeighbourList Ngh_;
};

}  // namespace quillimer
