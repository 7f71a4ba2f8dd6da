// The moves that name a cell instead of pointing at it: the keyboard's and a
// screen reader's. They end as a mouse release does, so the clock, the
// counters and the end of the game follow as in mouse play.
#include "model/CellStatus.h"
#include "model/FieldListener.h"
#include "model/cField.h"

namespace quillimer {

// Whether the move is over before it began: off the board, or in edit mode,
// where any click toggles the cell's mine.
bool cField::SettledOutsidePlay(int Index) {
  if (!InBoard(Index)) return true;
  if (!Edit_) return false;
  ToggleMine(Index);
  RaiseUpdate(UpdateSign::Changed);
  return true;
}

void cField::PressCell(int Index) {
  if (SettledOutsidePlay(Index)) return;
  if (Cell(Index)->Status() == CellStatus::Opened) {
    ChordMove(Index);
  } else {
    OpenMove(Index);
  }
}

void cField::FlagCell(int Index) {
  if (SettledOutsidePlay(Index)) return;
  FlagMove(Index);
}

}  // namespace quillimer
