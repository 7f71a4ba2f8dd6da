/*
 * Turns the board into the odds listing. AnalyseOdds runs on SeeBoard's view of the field. Each
 * cell that is not uncovered becomes an "X,Y P" line, with OddsText formatting the figure.
 */
#include "cli/ProbabilityPrint.h"

#include <cstdio>

#include "model/cField.h"
#include "solver/odds/MineOdds.h"
#include "solver/odds/VisibleBoard.h"

namespace quillimer {

std::string OddsText(const CellOdds& odds) {
  switch (odds.kind) {
    case CellOdds::Kind::Safe: return "0";
    case CellOdds::Kind::Mine: return "1";
    case CellOdds::Kind::Odds: break;
    case CellOdds::Kind::Uncovered:
    case CellOdds::Kind::Unknown: return "?";
  }
  // A %.6f value in 0..1 needs only a few characters, so 32 bytes leave room to spare.
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", odds.mine);
  const std::string shown = text;
  // Rounding must not pass for certainty: 0.0000004 prints as "0.000000" and is shown as 0.000001,
  // while 0.9999996 becomes 0.999999.
  if (shown == "0.000000") return "0.000001";
  if (shown == "1.000000") return "0.999999";
  return shown;
}

std::string PrintProbabilities(cField& field) {
  // A finished game lists no cells; only the count line is printed.
  if (field.FldStatus() == GameStatus::Won || field.FldStatus() == GameStatus::Lost) return "probabilities 0\n";
  const auto odds = AnalyseOdds(SeeBoard(field));
  std::string lines;
  int count = 0;
  for (int i = 0; i < static_cast<int>(odds.size()); ++i) {
    if (odds[static_cast<std::size_t>(i)].kind == CellOdds::Kind::Uncovered) continue;
    ++count;
    // The index is split by the width: index 23 on a 9-wide board is 5,2.
    lines += std::to_string(i % field.Xx()) + "," + std::to_string(i / field.Xx()) + " " +
             OddsText(odds[static_cast<std::size_t>(i)]) + "\n";
  }
  return "probabilities " + std::to_string(count) + "\n" + lines;
}

}  // namespace quillimer
