#include "LiteralComp2.h"

#include <bit>

#include "model/CellStatus.h"
#include "model/cField.h"
#include "solver/PairAnalysis.h"
#include "solver/TraceText.h"

namespace quillimer::reference {

std::vector<int> AllSol(int n) {
  std::vector<int> sol;
  for (int a = 0; a < (1 << n); ++a) sol.push_back(a);
  return sol;
}

void LiteralChkSol(std::vector<int>& sol, int n, int nL1, int nL2, int r1, int r2) {
  for (int i = static_cast<int>(sol.size()) - 1; i >= 0; --i) {
    int mines1 = 0;
    for (int j = 0; j < nL1; ++j) mines1 += (sol[i] >> j) & 1;
    int mines2 = 0;
    for (int j = n - nL2; j < n; ++j) mines2 += (sol[i] >> j) & 1;
    const bool keep = mines1 == r1 && mines2 == r2;
    if (!keep && sol.size() > 1) sol.erase(sol.begin() + i);
  }
}

ActionList LiteralComp2(cField& field, const cCompute::ReportHandler* report) {
  ActionList list;
  for (int p1 = 0; field.Cell(p1) != nullptr; ++p1) {
    cCell& cell1 = *field.Cell(p1);
    if (cell1.Status() != CellStatus::Opened) continue;
    std::vector<int> l1 = GetUn(field, p1);
    const int r1 = cell1.Nr() - l1.back();
    l1.pop_back();
    std::vector<int> partners{-1};
    if (!l1.empty()) {
      partners = GetP2Li(field, p1, l1);
      if (report) (*report)(P1Trace(p1, cell1.X(), cell1.Y(), l1, r1, partners));
    }
    if (partners.size() == 1 && partners[0] == -1) continue;
    for (int p2 : partners) {
      cCell& cell2 = *field.Cell(p2);
      std::vector<int> l2 = GetUn(field, p2);
      const int r2 = cell2.Nr() - l2.back();
      l2.pop_back();
      const std::vector<int> u = GetP12Un(l1, l2);
      const int n = static_cast<int>(u.size());
      std::vector<int> sol = AllSol(n);
      LiteralChkSol(sol, n, static_cast<int>(l1.size()), static_cast<int>(l2.size()), r1, r2);
      const std::vector<int> counts = CntCh(sol, n);
      const bool marked = MarkProven(u, counts, static_cast<int>(sol.size()), list);
      if (report) (*report)(PairTrace(p2, cell2.X(), cell2.Y(), l2, r2, u, sol, counts));
      if (marked) return list;
    }
  }
  return list;
}

ActionList LiteralCompute::Comp2() {
  if (!Listening()) return LiteralComp2(*Field(), nullptr);
  const ReportHandler relay = [this](const std::string& Str) { Report(Str); };
  return LiteralComp2(*Field(), &relay);
}

}  // namespace quillimer::reference
