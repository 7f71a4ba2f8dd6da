#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillimer {

// What `quillimer-cli [--trace] [--probabilities] MAP.fld [STEP ...]` asks for. The steps are
// kept as given; they are read after the command line is known to be whole.
struct PlayOptions {
  bool trace = false;
  bool probabilities = false;  // the figures of the final board after it
  std::string map;
  std::vector<std::string> steps;
};

// The command line read, or one line that says what is wrong with it.
struct CommandLine {
  std::optional<PlayOptions> play;
  std::string refusal;
};

// The usage line, as a refusal shows it.
extern const char* const kUsage;

// Reads the arguments after the program name. Options come before the map,
// in any order, each at most once; "--" ends them, so a map whose name
// starts with "-" can still be given.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace quillimer
