#include "solver/PairAnalysis.h"

#include <algorithm>
#include <bit>

#include "model/CellStatus.h"
#include "model/cField.h"

namespace quillimer {
namespace {

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// Calls visit with every value below 2^width that has exactly weight bits
// set, ascending (Gosper's next-combination step).
template <class Visit>
void ForEachOfWeight(int width, int weight, Visit visit) {
  if (weight < 0 || weight > width) return;
  if (weight == 0) {
    visit(0u);
    return;
  }
  const unsigned limit = 1u << width;
  for (unsigned s = (1u << weight) - 1; s < limit;) {
    visit(s);
    const unsigned lowest = s & (0u - s);
    const unsigned ripple = s + lowest;
    s = (((ripple ^ s) >> 2) / lowest) | ripple;
  }
}

}  // namespace

std::vector<int> GetUn(cField& field, int index) {
  std::vector<int> covered;
  int flagged = 0;
  for (int j : field.Cell(index)->Ngh()) {
    const int status = field.Cell(j)->Status();
    if (status == CellStatus::Covered) covered.push_back(j);
    if (status == CellStatus::Flagged) ++flagged;
  }
  covered.push_back(flagged);
  return covered;
}

std::vector<int> GetP2Li(cField& field, int p1, const std::vector<int>& l1) {
  std::vector<int> partners;
  for (int c : l1) {
    for (int j : field.Cell(c)->Ngh()) {
      if (j != p1 && field.Cell(j)->Status() == CellStatus::Opened && !Contains(partners, j)) partners.push_back(j);
    }
  }
  if (partners.empty()) partners.push_back(-1);
  return partners;
}

std::vector<int> GetP12Un(const std::vector<int>& l1, const std::vector<int>& l2) {
  std::vector<int> u;
  for (int c : l1) {
    if (!Contains(l2, c)) u.push_back(c);
  }
  for (int c : l1) {
    if (Contains(l2, c)) u.push_back(c);
  }
  for (int c : l2) {
    if (!Contains(l1, c)) u.push_back(c);
  }
  return u;
}

// U falls into three runs: l1's own positions (low bits), the shared ones,
// and l2's own (high bits). An arrangement with k shared mines meets both
// counts when it has r1 - k mines in the first run and r2 - k in the last, so
// the runs are chosen from the top down to keep the result ascending.
std::vector<int> ChkSol(int n, int nL1, int nL2, int r1, int r2) {
  const int own1 = n - nL2;
  const int shared = nL1 + nL2 - n;
  const int own2 = n - nL1;
  std::vector<int> sol;
  for (unsigned high = 0; high < (1u << own2); ++high) {
    const int k = r2 - std::popcount(high);
    ForEachOfWeight(shared, k, [&](unsigned middle) {
      ForEachOfWeight(own1, r1 - k, [&](unsigned low) {
        sol.push_back(static_cast<int>(low | middle << own1 | high << nL1));
      });
    });
  }
  if (sol.empty()) sol.push_back(0);
  return sol;
}

std::vector<int> CntCh(const std::vector<int>& sol, int n) {
  std::vector<int> counts(static_cast<std::size_t>(n), 0);
  for (int arrangement : sol) {
    for (int j = 0; j < n; ++j) counts[j] += (arrangement >> j) & 1;
  }
  return counts;
}

bool MarkProven(const std::vector<int>& u, const std::vector<int>& counts, int arrangements, ActionList& list) {
  bool marked = false;
  for (std::size_t j = 0; j < u.size(); ++j) {
    if (counts[j] == 0) {
      list.Mark(u[j], Action::Open);
      marked = true;
    } else if (counts[j] == arrangements) {
      list.Mark(u[j], Action::Flag);
      marked = true;
    }
  }
  return marked;
}

}  // namespace quillimer
