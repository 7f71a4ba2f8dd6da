#pragma once

#include <vector>

#include "solver/ActionList.h"

namespace quillimer {
class cField;
}

namespace quillimer::reference {

// The pieces of the advanced analysis written out step by step, apart from
// the shipped ones, so that the reference checks those too.

// The covered neighbours in Ngh order, then the flagged count as a last entry.
std::vector<int> LiteralGetUn(cField& field, int index);
// Every opened neighbour of every cell of l1, P1 included; then P1 taken out,
// -1 alone when nothing is left, else the repeats taken out.
std::vector<int> LiteralGetP2Li(cField& field, int p1, const std::vector<int>& l1);
// l1 not in l2, l1 in l2, l2 not in l1, each by a linear search.
std::vector<int> LiteralGetP12Un(const std::vector<int>& l1, const std::vector<int>& l2);
// 0, 1, ..., 2^n - 1.
std::vector<int> AllSol(int n);
// Walks the list downwards and removes every arrangement that misses one of
// the two counts, but never the last one left.
void LiteralChkSol(std::vector<int>& sol, int n, int nL1, int nL2, int r1, int r2);
// How many arrangements set each of the n bits.
std::vector<int> LiteralCntCh(const std::vector<int>& sol, int n);
// Open where no arrangement has a mine, flag where all of them do.
bool LiteralMarkProven(const std::vector<int>& u, const std::vector<int>& counts, int left, ActionList& list);

}  // namespace quillimer::reference
