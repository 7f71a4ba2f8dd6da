#pragma once

#include <vector>

#include "solver/ActionList.h"
#include "solver/cCompute.h"

namespace quillimer::reference {

// The advanced analysis exactly as first written: every pair from the first
// cell on, each filtering the full list of 2^n arrangements. Slow, plain and
// kept as the yardstick the shipped analysis must match.
ActionList LiteralComp2(cField& field, const cCompute::ReportHandler* report);

// 0, 1, ..., 2^n - 1.
std::vector<int> AllSol(int n);
// Walks the list downwards and removes every arrangement that misses one of
// the two counts, but never the last one left.
void LiteralChkSol(std::vector<int>& sol, int n, int nL1, int nL2, int r1, int r2);

// A solver whose advanced analysis is the literal one, run in the same loops.
// With a report handler the loops also wait for the clock and time each pass,
// as first written.
class LiteralCompute : public cCompute {
 public:
  using cCompute::cCompute;
  ActionList Comp2() override;
};

}  // namespace quillimer::reference
