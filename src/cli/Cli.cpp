/*
 * Runs the play command after handing any --generate call to RunGenerate. It parses the command
 * line and every step, loads the map, builds a board and checks each step's cell against the
 * board's size. Only then does it play the steps in order and print the board, with the
 * probabilities when asked. Every refusal comes before anything is written to out, so a refused
 * run leaves out empty.
 */
#include "cli/Cli.h"

#include <filesystem>

#include "cli/BoardPrint.h"
#include "cli/Generate.h"
#include "cli/Options.h"
#include "cli/ProbabilityPrint.h"
#include "cli/Step.h"
#include "files/MineMapFile.h"
#include "model/cField.h"
#include "solver/cCompute.h"

namespace quillimer {
namespace {

constexpr int kRefused = 2;
constexpr int kUnwritten = 1;

// A file name or a step may hold line breaks; the refusal stays one line.
int Refuse(std::ostream& err, std::string message) {
  for (char& c : message) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  err << "quillimer-cli: " << message << "\n";
  return kRefused;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (AsksToGenerate(args)) return RunGenerate(args, out, err);
  const CommandLine command = ParseCommandLine(args);
  if (!command.play) return Refuse(err, command.refusal);
  const PlayOptions& options = *command.play;
  const std::string& path = options.map;

  // Holds a reference into options.steps, which lives in command for the whole call, so the
  // original text can be quoted in refusals.
  struct GivenStep {
    const std::string& text;
    Step step;
  };
  std::vector<GivenStep> steps;
  // All steps are parsed before the map file is opened, so a malformed step is refused without
  // touching the file.
  for (const std::string& text : options.steps) {
    const StepParse parsed = ParseStep(text);
    if (!parsed.step) return Refuse(err, "step '" + text + "': " + parsed.reason);
    steps.push_back({text, *parsed.step});
  }

  const MineMapResult map = LoadMineMapFile(path);
  if (!map) return Refuse(err, path + ": " + map.refusal.ToString());
  // Every board holds a generator; no step of the tool draws from it.
  Random random(ClockSeed());
  const auto field = BuildField(*map.map, std::filesystem::path(path).filename().string(), random);
  // Every cell is checked before any step is played, so an off-board step refuses the run with
  // nothing printed.
  for (const GivenStep& given : steps) {
    if (!OnBoard(given.step, field->Xx(), field->Yy())) {
      return Refuse(err, "step '" + given.text + "': the cell lies outside the " + std::to_string(field->Xx()) +
                             " x " + std::to_string(field->Yy()) + " board");
    }
  }

  field->StartLoaded();
  cCompute solver;
  // With --trace each solver report goes to err as its own line, while the board still goes to
  // out.
  if (options.trace) solver.SetReportHandler([&err](const std::string& Str) { err << Str << "\n"; });
  for (const GivenStep& given : steps) {
    // Once the board stops taking input, for example after a win or a loss, the remaining steps
    // are skipped rather than refused.
    if (!field->TakesInput()) break;
    ApplyStep(given.step, *field, solver);
  }
  // A board that never reached its reader is no success.
  std::string text = PrintBoard(*field);
  if (options.probabilities) text += PrintProbabilities(*field);
  // The flush makes a failed write show in the stream state before the status is chosen.
  if (!(out << text << std::flush)) {
    err << "quillimer-cli: cannot write the board\n";
    return kUnwritten;
  }
  return 0;
}

}  // namespace quillimer
