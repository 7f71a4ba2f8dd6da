#pragma once

#include <string>
#include <vector>

namespace quillimer {

// The texts the solver raises through Report. Lines are joined by CR LF.

// A single-precision reading with up to seven significant digits, in plain
// decimal notation.
std::string TraceNumber(float value);

// One per first cell P1 of a pair that has covered neighbours.
std::string P1Trace(int p1, int x, int y, const std::vector<int>& l1, int r1, const std::vector<int>& partners);

// One per pair examined: the partner, U, the arrangements left and the mine
// count of every position.
std::string PairTrace(int p2, int x, int y, const std::vector<int>& l2, int r2, const std::vector<int>& u,
                      const std::vector<int>& sol, const std::vector<int>& counts);

// The first line of an automatic completion ("ScriptA" or "ScriptB").
std::string StartTrace(const char* script, float time);

// The line after each pass of an automatic completion.
std::string PassTrace(int mode, float duration, float time, int sumBefore);

}  // namespace quillimer
