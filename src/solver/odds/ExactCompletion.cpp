/*
 * Repeats passes until one changes nothing. Each pass computes odds once from the visible board,
 * then opens covered or pressed cells rated Safe and flags those rated Mine.
 */
#include "solver/odds/ExactCompletion.h"

#include "model/CellStatus.h"
#include "model/cField.h"
#include "solver/odds/MineOdds.h"
#include "solver/odds/VisibleBoard.h"

namespace quillimer {

void AutoExact(cField& field) {
  for (bool changed = true; changed;) {
    changed = false;
    const auto odds = AnalyseOdds(SeeBoard(field));
    for (int i = 0; i < field.CellCount(); ++i) {
      // Status is reread, so cells uncovered earlier in this pass are skipped.
      const int status = field.Cell(i)->Status();
      if (status != CellStatus::Covered && status != CellStatus::Pressed) continue;
      const CellOdds::Kind kind = odds[static_cast<std::size_t>(i)].kind;
      if (kind == CellOdds::Kind::Safe) {
        field.ChkCell(i);
        changed = true;
      } else if (kind == CellOdds::Kind::Mine) {
        field.ToggleFlag(i);
        changed = true;
      }
    }
  }
  field.CntM();
  field.ChkWin();
}

}  // namespace quillimer
