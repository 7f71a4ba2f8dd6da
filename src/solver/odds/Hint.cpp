/*
 * Picks the cell to suggest from a full odds analysis: the first covered cell proved safe,
 * otherwise the covered cell with the lowest mine figure, with the lower index winning ties.
 */
#include "solver/odds/Hint.h"

#include "model/CellStatus.h"
#include "model/cField.h"
#include "solver/odds/MineOdds.h"
#include "solver/odds/VisibleBoard.h"

namespace quillimer {

int SafestCell(cField& field) {
  const auto odds = AnalyseOdds(SeeBoard(field));
  int best = -1;
  for (int i = 0; i < field.CellCount(); ++i) {
    if (field.Cell(i)->Status() != CellStatus::Covered) continue;
    const CellOdds& o = odds[static_cast<std::size_t>(i)];
    if (o.kind == CellOdds::Kind::Safe) return i;
    if (o.kind == CellOdds::Kind::Odds && (best < 0 || o.mine < odds[static_cast<std::size_t>(best)].mine)) best = i;
  }
  return best;
}

}  // namespace quillimer
