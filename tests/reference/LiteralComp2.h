#pragma once

#include <vector>

#include "solver/ActionList.h"
#include "solver/cCompute.h"

namespace quillimer::reference {

// The advanced analysis exactly as first written: every pair from the first
// cell on, each filtering the full list of 2^n arrangements. Slow, plain and
// kept as the yardstick the shipped analysis must match. Its pieces and
// trace texts are its own (LiteralPairPieces.h, LiteralTrace.h).
ActionList LiteralComp2(cField& field, const cCompute::ReportHandler* report);

// A solver whose advanced analysis is the literal one, run in the same loops.
// With a report handler the loops also wait for the clock and time each pass,
// as first written.
class LiteralCompute : public cCompute {
 public:
  using cCompute::cCompute;
  ActionList Comp2() override;
};

}  // namespace quillimer::reference
