/*
 * Reads and carries out quillimer-cli steps. ParseStep recognises "autoexact", the named Compute
 * jobs in kJobs, or a move name from kMoves followed by ":X,Y". OnBoard lets the caller check a
 * move's cell against the board before ApplyStep runs. ApplyStep sends jobs to the solver or
 * AutoExact, and moves to the field's own move methods.
 */
#include "cli/Step.h"

#include <array>
#include <charconv>
#include <climits>

#include "model/cField.h"
#include "solver/cCompute.h"
#include "solver/odds/ExactCompletion.h"

namespace quillimer {
namespace {

struct NamedJob {
  std::string_view name;
  int nAlg;
};
// Each job name maps to the Job number passed to cCompute::Init.
constexpr std::array<NamedJob, 5> kJobs{{
    {"simple", Job::Simple},
    {"advanced", Job::Advanced},
    {"chordall", Job::ChordAll},
    {"autosimple", Job::AutoSimple},
    {"autoadvanced", Job::AutoAdvanced},
}};

struct NamedMove {
  std::string_view name;
  Step::Kind kind;
};
constexpr std::array<NamedMove, 3> kMoves{{
    {"open", Step::Kind::Open},
    {"flag", Step::Kind::Flag},
    {"chord", Step::Kind::Chord},
}};

// A whole number written in decimal digits only; numbers too large for an
// int become INT_MAX, which lies off every board.
std::optional<int> ParseCoordinate(std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Only overflow can fail here, since the text is non-empty and all digits. So "99999999999"
  // becomes INT_MAX, and OnBoard rejects it later.
  if (error == std::errc::result_out_of_range) return INT_MAX;
  return value;
}

StepParse Malformed(std::string reason) { return {std::nullopt, std::move(reason)}; }

}  // namespace

StepParse ParseStep(std::string_view text) {
  if (text == "autoexact") return {Step{Step::Kind::AutoExact, 0, 0, 0}, ""};
  for (const NamedJob& job : kJobs) {
    if (text == job.name) return {Step{Step::Kind::Compute, 0, 0, job.nAlg}, ""};
  }
  const std::size_t colon = text.find(':');
  // Without a colon, substr(0, npos) is the whole text. So a bare "open" matches a move name and
  // gets the "expected open:X,Y" message.
  const std::string_view name = text.substr(0, colon);
  for (const NamedMove& move : kMoves) {
    if (name != move.name) continue;
    if (colon == std::string_view::npos) return Malformed("expected " + std::string(name) + ":X,Y");
    const std::string_view cell = text.substr(colon + 1);
    const std::size_t comma = cell.find(',');
    const auto x = ParseCoordinate(cell.substr(0, comma));
    // A missing comma leaves y empty, so "open:3" is refused. "open:3,4,5" fails too, because
    // "4,5" holds a non-digit.
    const auto y = comma == std::string_view::npos ? std::nullopt : ParseCoordinate(cell.substr(comma + 1));
    if (!x || !y) return Malformed("expected " + std::string(name) + ":X,Y with X and Y whole numbers from 0");
    return {Step{move.kind, *x, *y, 0}, ""};
  }
  return Malformed(
      "unknown step; expected open:X,Y, flag:X,Y, chord:X,Y, simple, advanced, chordall, autosimple, autoadvanced or "
      "autoexact");
}

bool OnBoard(const Step& step, int Xx, int Yy) {
  // Jobs carry no cell; their X and Y stay 0.
  if (step.kind == Step::Kind::Compute || step.kind == Step::Kind::AutoExact) return true;
  return step.X >= 0 && step.X < Xx && step.Y >= 0 && step.Y < Yy;
}

void ApplyStep(const Step& step, cField& field, cCompute& solver) {
  // The index is computed for every kind but used only by moves. It is meaningful only after
  // OnBoard has passed for the step.
  const int index = step.Y * field.Xx() + step.X;
  switch (step.kind) {
    case Step::Kind::Compute:
      solver.Init(step.nAlg, field);
      return;
    case Step::Kind::AutoExact:
      AutoExact(field);
      return;
    case Step::Kind::Open: field.OpenMove(index); break;
    case Step::Kind::Flag: field.FlagMove(index); break;
    case Step::Kind::Chord: field.ChordMove(index); break;
  }
}

}  // namespace quillimer
