/*
 * Holds the step pieces the pair analysis chains together. LiteralGetUn and LiteralGetP2Li collect
 * cells. LiteralGetP12Un orders the pair's union so the first entries are P1's cells and the last
 * entries P2's. AllSol and LiteralChkSol enumerate and filter arrangements as bit masks over that
 * order, where bit j set means cell u[j] holds a mine. LiteralCntCh counts each bit, and
 * LiteralMarkProven turns those counts into actions.
 */
#include "LiteralPairPieces.h"

#include <cstddef>

#include "model/CellStatus.h"
#include "model/cField.h"

namespace quillimer::reference {
namespace {

bool IsIn(const std::vector<int>& list, int value) {
  for (int entry : list) {
    if (entry == value) return true;
  }
  return false;
}

}  // namespace

std::vector<int> LiteralGetUn(cField& field, int index) {
  const NeighbourList& ngh = field.Cell(index)->Ngh();
  std::vector<int> un;
  int flags = 0;
  for (std::size_t k = 0; k < ngh.size(); ++k) {
    switch (field.Cell(ngh[k])->Status()) {
      case CellStatus::Covered: un.push_back(ngh[k]); break;
      case CellStatus::Flagged: ++flags; break;
      default: break;
    }
  }
  // Callers read the flag count from back() and pop it before using the cell list.
  un.push_back(flags);
  return un;
}

std::vector<int> LiteralGetP2Li(cField& field, int p1, const std::vector<int>& l1) {
  std::vector<int> all;
  for (int cell : l1) {
    for (int j : field.Cell(cell)->Ngh()) {
      if (field.Cell(j)->Status() == CellStatus::Opened) all.push_back(j);
    }
  }
  std::vector<int> others;
  for (int entry : all) {
    if (entry != p1) others.push_back(entry);
  }
  if (others.empty()) return {-1};
  std::vector<int> once;
  for (int entry : others) {
    if (!IsIn(once, entry)) once.push_back(entry);
  }
  return once;
}

std::vector<int> LiteralGetP12Un(const std::vector<int>& l1, const std::vector<int>& l2) {
  std::vector<int> u;
  // One pass over a list, taking the cells that are (or are not) in the other.
  const auto pass = [&u](const std::vector<int>& list, const std::vector<int>& other, bool inOther) {
    for (int cell : list) {
      if (IsIn(other, cell) == inOther) u.push_back(cell);
    }
  };
  pass(l1, l2, false);
  // For example, l1 {5,6,7} and l2 {6,7,9} give u = 5,6,7,9, so bits 0 to 2 are P1's cells and
  // bits 1 to 3 are P2's.
  pass(l1, l2, true);
  pass(l2, l1, false);
  return u;
}

std::vector<int> AllSol(int n) {
  std::vector<int> sol;
  // n cells give 2^n masks; for example, n = 4 gives 16.
  for (int a = 0; a < (1 << n); ++a) sol.push_back(a);
  return sol;
}

void LiteralChkSol(std::vector<int>& sol, int n, int nL1, int nL2, int r1, int r2) {
  // Walking downwards means each erase shifts only entries that have already been visited.
  for (int i = static_cast<int>(sol.size()) - 1; i >= 0; --i) {
    int mines1 = 0;
    for (int j = 0; j < nL1; ++j) mines1 += (sol[i] >> j) & 1;
    int mines2 = 0;
    // Because of the LiteralGetP12Un order, P2's cells occupy the top nL2 bits.
    for (int j = n - nL2; j < n; ++j) mines2 += (sol[i] >> j) & 1;
    const bool keep = mines1 == r1 && mines2 == r2;
    // The list never goes empty, so left in LiteralMarkProven is at least 1.
    if (!keep && sol.size() > 1) sol.erase(sol.begin() + i);
  }
}

std::vector<int> LiteralCntCh(const std::vector<int>& sol, int n) {
  std::vector<int> ch(static_cast<std::size_t>(n), 0);
  for (int j = 0; j < n; ++j) {
    for (int arrangement : sol) {
      if ((arrangement & (1 << j)) != 0) ch[static_cast<std::size_t>(j)] += 1;
    }
  }
  return ch;
}

bool LiteralMarkProven(const std::vector<int>& u, const std::vector<int>& counts, int left, ActionList& list) {
  bool any = false;
  for (std::size_t j = 0; j < u.size(); ++j) {
    int action = Action::None;
    // A count of 0 means no kept arrangement mines the cell, and a count equal to left means every
    // one does; for example, with 3 arrangements left, a count of 3 flags the cell.
    if (counts[j] == 0) {
      action = Action::Open;
    } else if (counts[j] == left) {
      action = Action::Flag;
    }
    if (action == Action::None) continue;
    list.Mark(u[j], action);
    any = true;
  }
  return any;
}

}  // namespace quillimer::reference
