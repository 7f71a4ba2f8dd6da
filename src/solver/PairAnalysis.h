#pragma once

#include <vector>

#include "solver/ActionList.h"

namespace quillimer {

class BoardView;

// The pieces of the advanced analysis. A pair is two opened cells P1 and P2
// that share a covered neighbour; their covered neighbours are listed together
// in U, and an arrangement is a set of mine positions in U (bit j set: a mine
// on U[j]). The lists are filled into vectors the caller keeps from pair to
// pair, so that the thousands of pairs of an automatic completion allocate
// nothing.

// The lists of a pair, kept from pair to pair and from pass to pass.
struct PairLists {
  std::vector<int> l1;  // P1's covered neighbours
  std::vector<int> l2;  // P2's
  std::vector<int> partners;
  std::vector<int> u;
  std::vector<int> counts;  // mines per position of U
};

// The cell's covered neighbours in Ngh order, then one last entry: the number
// of its flagged neighbours. Pressed cells count as neither.
void GetUn(const BoardView& board, int index, std::vector<int>& un);

// The opened cells other than p1 next to any cell of l1, each once, in the
// order they are first met; the single entry -1 when there is none.
void GetP2Li(const BoardView& board, int p1, const std::vector<int>& l1, std::vector<int>& partners);

// The cells of l1 and l2, each once: l1's own cells, then those the two share,
// then l2's own. So U begins with the cells of l1 and ends with those of l2.
void GetP12Un(const std::vector<int>& l1, const std::vector<int>& l2, std::vector<int>& u);

// The arrangements over n positions with exactly r1 mines among the first nL1
// positions and r2 among the last nL2, ascending. Only those are visited, not
// all 2^n. When none exists the result is the single arrangement 0.
std::vector<int> ChkSol(int n, int nL1, int nL2, int r1, int r2);

// For each of the n positions, how many of the arrangements ChkSol lists put
// a mine there; returns how many it lists. Worked out from the sizes of U's
// three runs without listing them: every position of a run has the same count.
int CountMines(int n, int nL1, int nL2, int r1, int r2, std::vector<int>& counts);

// Marks the cells of U that are clear in every arrangement (open) or mined in
// every one (flag); tells whether it marked any.
bool MarkProven(const std::vector<int>& u, const std::vector<int>& counts, int arrangements, ActionList& list);

}  // namespace quillimer
