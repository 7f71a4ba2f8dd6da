/*
 * Checks ParseCommandLine: it reads the switches before the map, takes the first argument that is
 * not a switch as the map and everything after it as steps, and refuses anything else with a
 * reason that ends in kUsage.
 */
#include <gtest/gtest.h>

#include "cli/Options.h"

namespace quillimer {
namespace {

using Args = std::vector<std::string>;

TEST(ParseCommandLine, ReadsTheSwitchesTheMapAndTheSteps) {
  struct Row {
    const char* name;
    Args args;
    bool trace;
    bool probabilities;
    std::string map;
    Args steps;
  };
  // "-" is a map name, not a switch; "--" ends the switches so the next argument is the map even
  // if it starts with a dash; after the map every argument, "--" included, is kept as a step.
  const Row rows[] = {
      {"a map alone", {"m.fld"}, false, false, "m.fld", {}},
      {"trace, map and steps", {"--trace", "m.fld", "open:1,1", "simple"}, true, false, "m.fld", {"open:1,1", "simple"}},
      {"both switches", {"--trace", "--probabilities", "m.fld"}, true, true, "m.fld", {}},
      {"both switches the other way round", {"--probabilities", "--trace", "m.fld"}, true, true, "m.fld", {}},
      {"probabilities alone", {"--probabilities", "m.fld", "autoexact"}, false, true, "m.fld", {"autoexact"}},
      {"a lone dash is a file name", {"-", "open:0,0"}, false, false, "-", {"open:0,0"}},
      {"after -- a map may start with a dash", {"--trace", "--", "--trace"}, true, false, "--trace", {}},
      {"after the map even -- is a step", {"m.fld", "--", "solve"}, false, false, "m.fld", {"--", "solve"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const CommandLine command = ParseCommandLine(row.args);
    // play is set only for an accepted command line; on failure the refusal text is shown.
    ASSERT_TRUE(command.play) << command.refusal;
    EXPECT_EQ(command.play->trace, row.trace);
    EXPECT_EQ(command.play->probabilities, row.probabilities);
    EXPECT_EQ(command.play->map, row.map);
    EXPECT_EQ(command.play->steps, row.steps);
  }
}

TEST(ParseCommandLine, SaysWhatIsWrongWithTheCommandLine) {
  const std::string usage = kUsage;
  struct Row {
    Args args;
    std::string refusal;
  };
  // With no map at all, including a lone "--", the refusal is the usage text alone; other faults
  // put their reason and "; " before it.
  const Row rows[] = {
      {{}, usage},
      {{"--trace"}, usage},
      {{"--"}, usage},
      {{"--trace", "--trace", "m.fld"}, "option --trace is given twice; " + usage},
      {{"--tarce", "m.fld"}, "unknown option '--tarce'; " + usage},
      {{"-t", "m.fld"}, "unknown option '-t'; " + usage},
      {{"m.fld", "open:0,0", "--trace"}, "option --trace goes before the map; " + usage},
      {{"--probabilities", "--probabilities", "m.fld"}, "option --probabilities is given twice; " + usage},
      {{"m.fld", "--probabilities"}, "option --probabilities goes before the map; " + usage},
  };
  for (const Row& row : rows) {
    // The rows have no names, so the printed arguments identify a failing row.
    SCOPED_TRACE(::testing::PrintToString(row.args));
    const CommandLine command = ParseCommandLine(row.args);
    EXPECT_FALSE(command.play);
    EXPECT_EQ(command.refusal, row.refusal);
  }
}

}  // namespace
}  // namespace quillimer
