// quillimer-cli --generate, run in process: what it writes, prints and returns.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "TempDir.h"
#include "cli/Cli.h"

namespace quillimer {
namespace {

using testing::TempDir;

// The status RunCli returns and the text it wrote to each of its two streams.
struct Result {
  int status;
  std::string out, err;
};

// Runs RunCli within the test process with string streams in place of stdout and stderr; args hold
// only what follows the program name.
Result Cli(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int status = RunCli(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(Generate, NoGuessMapIsWonFromItsStartAndRepeatsWithItsSeed) {
  TempDir folder;
  const std::string first = folder / "first.fld", second = folder / "second.fld";
  // 30 x 16 with 99 mines: 16 rows of 30 digits plus CR LF is 16 x 32 = 512 bytes. With --no-guess
  // the chosen start is printed, here 15,8, the middle of 30 x 16.
  const Result made = Cli({"--generate", "30", "16", "99", "--seed", "12", "--no-guess", first});
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out, "start 15,8\n");
  EXPECT_EQ(made.err, "");
  const std::string bytes = TempDir::Read(first);
  EXPECT_EQ(bytes.size(), 16u * 32u);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '1'), 99);

  // The map must be solved from the printed start by the automatic solver alone: status 1 with no
  // mines left.
  const Result played = Cli({first, "open:15,8", "autoadvanced"});
  ASSERT_EQ(played.status, 0) << played.err;
  EXPECT_EQ(played.out.substr(0, played.out.find('\n')), "status 1 mines 99 left 0");

  // The options in another order, the same seed: the same bytes.
  ASSERT_EQ(Cli({"--generate", "--no-guess", "--seed", "12", "30", "16", "99", second}).status, 0);
  EXPECT_EQ(TempDir::Read(second), bytes);
  ASSERT_EQ(Cli({"--generate", "30", "16", "99", "--seed", "13", "--no-guess", second}).status, 0);
  EXPECT_NE(TempDir::Read(second), bytes);
}

TEST(Generate, StartCellAndItsNeighboursStayFree) {
  TempDir folder;
  const std::string map = folder / "corner.fld";
  const Result made = Cli({"--generate", "9", "9", "10", "--seed", "4", "--no-guess", "--start", "0,8", map});
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out, "start 0,8\n");
  const std::string bytes = TempDir::Read(map);
  // Rows are 11 bytes: 9 cells and CR LF.
  for (int index : {7 * 11 + 0, 7 * 11 + 1, 8 * 11 + 0, 8 * 11 + 1}) EXPECT_EQ(bytes[static_cast<std::size_t>(index)], '0');
  EXPECT_EQ(Cli({map, "open:0,8", "autoadvanced"}).out.substr(0, 8), "status 1");
}

TEST(Generate, PlainMapHasTheMinesAskedForAndPrintsNothing) {
  TempDir folder;
  const std::string map = folder / "plain.fld";
  // 8 mines on 8 x 1 fill every cell; without --no-guess nothing is printed on stdout.
  const Result made = Cli({"--generate", "8", "1", "8", "--seed", "1", map});
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out, "");
  EXPECT_EQ(TempDir::Read(map), "11111111\r\n");
  // The largest board allowed, 255 x 166, with no seed: 166 rows of 255 digits plus CR LF come to
  // 166 x 257 bytes.
  ASSERT_EQ(Cli({"--generate", "255", "166", "8466", map}).status, 0);
  const std::string bytes = TempDir::Read(map);
  EXPECT_EQ(bytes.size(), 166u * 257u);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '1'), 8466);
}

// Refusals: one line on stderr, nothing on stdout, no file.
TEST(Generate, RefusesWithOneLineAndWritesNothing) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
  };
  // The limits shown: widths 8 to 255, heights 1 to 166, and no more mines than cells. With
  // --no-guess, 30 x 16 leaves 480 - 9 = 471 cells outside the start and its neighbours, so 472 is
  // refused with 2, while 471 is accepted but no board is found and the result is 3.
  const Case cases[] = {
      {"too narrow", {"7", "16", "10"}, 2},
      {"too wide", {"256", "16", "10"}, 2},
      {"no rows", {"30", "0", "10"}, 2},
      {"too many rows", {"30", "167", "10"}, 2},
      {"more mines than cells", {"8", "1", "9"}, 2},
      {"more mines than the start zone leaves", {"30", "16", "472", "--no-guess"}, 2},
      {"a negative count", {"30", "16", "-1"}, 2},
      {"a sign", {"30", "16", "+9"}, 2},
      {"a malformed number", {"30", "16", "9x"}, 2},
      {"a number too long", {"30", "16", "99999999999999999999"}, 2},
      {"a malformed seed", {"30", "16", "9", "--seed", "1.5"}, 2},
      {"a seed past 64 bits", {"30", "16", "9", "--seed", "18446744073709551616"}, 2},
      {"a seed without its value", {"30", "16", "9", "--seed"}, 2},
      {"a start off the board", {"30", "16", "9", "--no-guess", "--start", "30,0"}, 2},
      {"a start without its comma", {"30", "16", "9", "--no-guess", "--start", "3"}, 2},
      {"an option twice", {"30", "16", "9", "--no-guess", "--no-guess"}, 2},
      {"an unknown option", {"30", "16", "9", "--fast"}, 2},
      {"a missing count", {"30", "16"}, 2},
      {"no board without guessing", {"30", "16", "471", "--no-guess", "--seed", "1"}, 3},
      {"one row, no guess", {"20", "1", "1", "--no-guess"}, 3},
  };
  TempDir folder;
  const std::string map = folder / "out.fld";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args{"--generate"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The "missing count" case gets no file name, so the command holds only a width and a height.
    if (c.args.size() != 2) args.push_back(map);
    const Result run = Cli(args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    EXPECT_EQ(run.err.back(), '\n');
    // No refusal may create the output file; the same path is checked after every case.
    EXPECT_FALSE(std::filesystem::exists(map));
  }
}

TEST(Generate, AnUnwritableFileIsNoSuccess) {
  TempDir folder;
  // The folder "missing" does not exist, so only the write fails, giving status 1 rather than the
  // refusal status 2.
  const Result run = Cli({"--generate", "8", "1", "1", (folder / "missing") + "/out.fld"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
}

}  // namespace
}  // namespace quillimer
