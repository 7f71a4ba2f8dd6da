/*
 * Walks cells from index 0 until Cell returns null. For each opened cell it collects the partner
 * cells that share covered cells with it. For each pair it builds every arrangement over their
 * joint covered cells, keeps those matching both remaining counts, and marks the cells proven open
 * or mined. It returns at the first pair that marks anything. A report handler, if given, receives
 * a trace of each step.
 */
#include "LiteralComp2.h"

#include "LiteralPairPieces.h"
#include "LiteralTrace.h"
#include "model/CellStatus.h"
#include "model/cField.h"

namespace quillimer::reference {

ActionList LiteralComp2(cField& field, const cCompute::ReportHandler* report) {
  ActionList list;
  for (int p1 = 0; field.Cell(p1) != nullptr; ++p1) {
    cCell& cell1 = *field.Cell(p1);
    if (cell1.Status() != CellStatus::Opened) continue;
    std::vector<int> l1 = LiteralGetUn(field, p1);
    // The last entry of LiteralGetUn is the flag count, so this leaves the mines still to place
    // among l1; for example, Nr 3 with one flag gives r1 = 2.
    const int r1 = cell1.Nr() - l1.back();
    l1.pop_back();
    std::vector<int> partners{-1};
    if (!l1.empty()) {
      partners = LiteralGetP2Li(field, p1, l1);
      if (report) (*report)(LiteralP1Trace(field, p1, l1, r1, partners));
    }
    // -1 alone means no partner, either because the cell has no covered neighbours or because none
    // of them touches another opened cell.
    if (partners.size() == 1 && partners[0] == -1) continue;
    for (int p2 : partners) {
      cCell& cell2 = *field.Cell(p2);
      std::vector<int> l2 = LiteralGetUn(field, p2);
      const int r2 = cell2.Nr() - l2.back();
      l2.pop_back();
      const std::vector<int> u = LiteralGetP12Un(l1, l2);
      const int n = static_cast<int>(u.size());
      const std::vector<int> all = AllSol(n);
      std::vector<int> sol = all;
      LiteralChkSol(sol, n, static_cast<int>(l1.size()), static_cast<int>(l2.size()), r1, r2);
      const std::vector<int> counts = LiteralCntCh(sol, n);
      const bool marked = LiteralMarkProven(u, counts, static_cast<int>(sol.size()), list);
      if (report) (*report)(LiteralPairTrace(field, p2, l2, r2, u, all, sol, counts));
      if (marked) return list;
    }
  }
  return list;
}

ActionList LiteralCompute::Comp2() {
  if (!Listening()) return LiteralComp2(*Field(), nullptr);
  // relay lives until LiteralComp2 returns, so the pointer passed to it stays valid for the whole
  // run.
  const ReportHandler relay = [this](const std::string& Str) { Report(Str); };
  return LiteralComp2(*Field(), &relay);
}

}  // namespace quillimer::reference
