// The advanced analysis: two opened cells at a time.
#include "model/CellStatus.h"
#include "model/cField.h"
#include "solver/BoardView.h"
#include "solver/BoardWatch.h"
#include "solver/PairAnalysis.h"
#include "solver/TraceText.h"
#include "solver/cCompute.h"

namespace quillimer {
namespace {

// Fills covered with the cell's covered neighbours and returns its
// remaining count: its number less its flags.
int Examine(const BoardView& board, int index, std::vector<int>& covered) {
  GetUn(board, index, covered);
  const int flagged = covered.back();
  covered.pop_back();
  return board.Cell(index).Nr() - flagged;
}

}  // namespace

// Pairs are taken in the order of their first cell, then of the partners;
// the first pair that proves anything ends the analysis. During an automatic
// completion nobody reads the trace, and a first cell whose surroundings have
// not changed since it last proved nothing is passed over.
ActionList cCompute::Comp2() {
  cField& field = *Field_;
  PassCells cells = watch_ ? watch_->AdvancedPass() : PassCells(field.CellCount());
  const BoardView board(field, watch_ ? &watch_->Statuses() : nullptr);
  ActionList list;
  for (int p1 = cells.From(0); p1 >= 0; p1 = cells.From(p1 + 1)) {
    const cCell& cell1 = *field.Cell(p1);
    if (board.Status(p1) != CellStatus::Opened) {
      cells.Retire(p1);
      continue;
    }
    const int r1 = Examine(board, p1, pair_.l1);
    if (pair_.l1.empty()) {
      cells.Retire(p1);
      continue;
    }
    GetP2Li(board, p1, pair_.l1, pair_.partners);
    if (Listening()) Report(P1Trace(p1, cell1.X(), cell1.Y(), pair_.l1, r1, pair_.partners));
    if (pair_.partners.front() >= 0) {
      for (int p2 : pair_.partners) {
        const int r2 = Examine(board, p2, pair_.l2);
        GetP12Un(pair_.l1, pair_.l2, pair_.u);
        const int n = static_cast<int>(pair_.u.size());
        const int nL1 = static_cast<int>(pair_.l1.size());
        const int nL2 = static_cast<int>(pair_.l2.size());
        const int arrangements = CountMines(n, nL1, nL2, r1, r2, pair_.counts);
        const bool marked = MarkProven(pair_.u, pair_.counts, arrangements, list);
        if (Listening()) {
          const cCell& cell2 = *field.Cell(p2);
          const std::vector<int> sol = ChkSol(n, nL1, nL2, r1, r2);
          Report(PairTrace(p2, cell2.X(), cell2.Y(), pair_.l2, r2, pair_.u, sol, pair_.counts));
        }
        if (marked) return list;
      }
    }
    cells.Settle(p1);
  }
  return list;
}

}  // namespace quillimer
