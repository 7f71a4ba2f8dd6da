#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillimer {

class cCompute;
class cField;

// One move of quillimer-cli: a mouse move on a cell or a Compute job.
struct Step {
  enum class Kind { Open, Flag, Chord, Compute, AutoExact };
  Kind kind = Kind::Open;
  int X = 0;
  int Y = 0;
  int nAlg = 0;  // the Compute job, for Kind::Compute
};

// A parsed step, or why the text is no step.
struct StepParse {
  std::optional<Step> step;
  std::string reason;
};

// Reads "open:X,Y", "flag:X,Y", "chord:X,Y" or one of the Compute jobs
// "simple", "advanced", "chordall", "autosimple", "autoadvanced", or
// "autoexact", every move the mine probabilities prove.
StepParse ParseStep(std::string_view text);

// Whether the step's cell lies on a board of Xx by Yy (always, for a job).
bool OnBoard(const Step& step, int Xx, int Yy);

// Carries out the step as the window would: a move through the board's own
// move, a job through the solver.
void ApplyStep(const Step& step, cField& field, cCompute& solver);

}  // namespace quillimer
