#include "solver/PairAnalysis.h"

#include <algorithm>
#include <array>
#include <bit>

#include "model/CellStatus.h"
#include "solver/BoardView.h"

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

// Pascal's triangle for the run sizes a board has (at most 8 cells a run).
constexpr int kPascalRows = 17;
constexpr auto kPascal = [] {
  std::array<std::array<int, kPascalRows>, kPascalRows> rows{};
  for (int n = 0; n < kPascalRows; ++n) {
    rows[n][0] = 1;
    for (int k = 1; k <= n; ++k) rows[n][k] = rows[n - 1][k - 1] + rows[n - 1][k];
  }
  return rows;
}();

// Ways of choosing k of n things; 0 when there are none.
int Choose(int n, int k) {
  if (k < 0 || n < 0 || k > n) return 0;
  if (n < kPascalRows) return kPascal[n][k];
  int ways = 1;
  for (int i = 1; i <= k; ++i) ways = ways * (n - k + i) / i;
  return ways;
}

// Of w arrangements with j mines on a run of m cells, how many put a mine on
// a given cell of the run.
int MinedIn(int w, int j, int m) { return m == 0 ? 0 : w * j / m; }

}  // namespace

void GetUn(const BoardView& board, int index, std::vector<int>& un) {
  un.clear();
  int flagged = 0;
  for (int j : board.Cell(index).Ngh()) {
    const int status = board.Status(j);
    if (status == CellStatus::Covered) un.push_back(j);
    if (status == CellStatus::Flagged) ++flagged;
  }
  un.push_back(flagged);
}

void GetP2Li(const BoardView& board, int p1, const std::vector<int>& l1, std::vector<int>& partners) {
  partners.clear();
  for (int c : l1) {
    for (int j : board.Cell(c).Ngh()) {
      if (j != p1 && board.Status(j) == CellStatus::Opened && !Contains(partners, j)) partners.push_back(j);
    }
  }
  if (partners.empty()) partners.push_back(-1);
}

void GetP12Un(const std::vector<int>& l1, const std::vector<int>& l2, std::vector<int>& u) {
  u.clear();
  for (int c : l1) {
    if (!Contains(l2, c)) u.push_back(c);
  }
  for (int c : l1) {
    if (Contains(l2, c)) u.push_back(c);
  }
  for (int c : l2) {
    if (!Contains(l1, c)) u.push_back(c);
  }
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

// With k mines on the shared run, the first run holds r1 - k and the last
// r2 - k: w(k) arrangements. A given cell of a run of m cells holding j of
// its mines is mined in j / m of them (C(m - 1, j - 1) = C(m, j) j / m).
int CountMines(int n, int nL1, int nL2, int r1, int r2, std::vector<int>& counts) {
  const int own1 = n - nL2;
  const int shared = nL1 + nL2 - n;
  const int own2 = n - nL1;
  int all = 0;
  int inOwn1 = 0;
  int inShared = 0;
  int inOwn2 = 0;
  for (int k = 0; k <= shared; ++k) {
    const int w = Choose(own1, r1 - k) * Choose(shared, k) * Choose(own2, r2 - k);
    if (w == 0) continue;
    all += w;
    inOwn1 += MinedIn(w, r1 - k, own1);
    inShared += MinedIn(w, k, shared);
    inOwn2 += MinedIn(w, r2 - k, own2);
  }
  counts.resize(static_cast<std::size_t>(n));
  // No arrangement fits: ChkSol keeps arrangement 0 alone, with no mine.
  if (all == 0) {
    std::fill(counts.begin(), counts.end(), 0);
    return 1;
  }
  std::fill(counts.begin(), counts.begin() + own1, inOwn1);
  std::fill(counts.begin() + own1, counts.begin() + nL1, inShared);
  std::fill(counts.begin() + nL1, counts.end(), inOwn2);
  return all;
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
