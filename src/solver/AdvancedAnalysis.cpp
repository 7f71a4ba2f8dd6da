// The advanced analysis: two opened cells at a time.
#include "model/CellStatus.h"
#include "model/cField.h"
#include "solver/BoardWatch.h"
#include "solver/PairAnalysis.h"
#include "solver/TraceText.h"
#include "solver/cCompute.h"

namespace quillimer {
namespace {

// A covered-neighbour list split into its cells and the remaining count.
struct Neighbourhood {
  std::vector<int> covered;
  int remaining;
};

Neighbourhood Examine(cField& field, int index) {
  std::vector<int> covered = GetUn(field, index);
  const int flagged = covered.back();
  covered.pop_back();
  return {std::move(covered), field.Cell(index)->Nr() - flagged};
}

}  // namespace

// Pairs are taken in the order of their first cell, then of the partners;
// the first pair that proves anything ends the analysis. During an automatic
// completion nobody reads the trace, and a first cell whose surroundings have
// not changed since it last proved nothing is passed over.
ActionList cCompute::Comp2() {
  cField& field = *Field_;
  PassCells cells(watch_ ? &watch_->AdvancedDue() : nullptr, field.CellCount());
  ActionList list;
  for (int p1 = cells.From(0); p1 >= 0; p1 = cells.From(p1 + 1)) {
    const cCell& cell1 = *field.Cell(p1);
    if (cell1.Status() != CellStatus::Opened) {
      cells.Settle(p1);
      continue;
    }
    const Neighbourhood first = Examine(field, p1);
    if (first.covered.empty()) {
      cells.Settle(p1);
      continue;
    }
    const std::vector<int> partners = GetP2Li(field, p1, first.covered);
    if (Listening()) Report(P1Trace(p1, cell1.X(), cell1.Y(), first.covered, first.remaining, partners));
    if (partners.front() >= 0) {
      for (int p2 : partners) {
        const Neighbourhood second = Examine(field, p2);
        const std::vector<int> u = GetP12Un(first.covered, second.covered);
        const int n = static_cast<int>(u.size());
        const std::vector<int> sol = ChkSol(n, static_cast<int>(first.covered.size()),
                                            static_cast<int>(second.covered.size()), first.remaining, second.remaining);
        const std::vector<int> counts = CntCh(sol, n);
        const bool marked = MarkProven(u, counts, static_cast<int>(sol.size()), list);
        if (Listening()) {
          const cCell& cell2 = *field.Cell(p2);
          Report(PairTrace(p2, cell2.X(), cell2.Y(), second.covered, second.remaining, u, sol, counts));
        }
        if (marked) return list;
      }
    }
    cells.Settle(p1);
  }
  return list;
}

}  // namespace quillimer
