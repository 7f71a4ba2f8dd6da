// The board's side of the window's commands: the Edit menu's and putting a
// loaded map in place.
#include "model/FieldListener.h"
#include "model/cField.h"

namespace quillimer {
namespace {

// A loaded map starts at 15-pixel tiles, where they suit its width.
constexpr int kLoadedSize = 2;

}  // namespace

void cField::ClearMines() {
  freshDeal_ = false;
  for (int i = 0; cCell* cell = Cell(i); ++i) cell->SetMine(false);
  SetMTot(0);
  CntM();
  CntNr();
  CntO();
  // Painted once the numbers are counted again: the numbers view would
  // otherwise show those of the mines just removed.
  Pic_Paint();
  RaiseUpdate(UpdateSign::Changed);
}

bool cField::AddRandomMine() {
  // A board mined everywhere has no cell left for another mine.
  if (!AddMine()) return false;
  freshDeal_ = false;
  SetMTot(MTot_ + 1);
  CntNr();
  CntM();
  Pic_Paint();
  RaiseUpdate(UpdateSign::Changed);
  return true;
}

void cField::StartLoaded() {
  SetFldStatus(GameStatus::Rebuilding);
  SetSize(kLoadedSize);
  SetView(DisplayMode::Normal);
  Pic_Paint();
  SetFldStatus(GameStatus::Ready);
  RaiseUpdate(UpdateSign::Changed);
}

}  // namespace quillimer
