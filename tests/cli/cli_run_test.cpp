// Runs the real quillimer-cli on small maps and compares what it writes and
// returns, byte for byte.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <initializer_list>

#include "TempDir.h"

namespace quillimer {
namespace {

using testing::TempDir;

// exitStatus stays -1 when the child did not exit normally, for example when a signal ended it,
// because only a normal exit yields a code from WEXITSTATUS below.
struct Outcome {
  int exitStatus = -1;
  std::string out, err;
};

// Runs the program in folder with args and collects its output; with
// diskFull its stdout is a device that takes no bytes.
Outcome RunProgram(const TempDir& folder, const std::vector<std::string>& args, bool diskFull = false) {
  // Writes to /dev/full fail with "no space left on the device", so the program's board output
  // cannot be written; the stderr file is still a real file in folder.
  const std::string outFile = diskFull ? "/dev/full" : folder / "stdout.txt";
  const std::string errFile = folder / "stderr.txt";
  std::vector<std::string> argv{QUILLIMER_CLI_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> pointers;
  // execv takes non-const char*, which std::string::data() gives since C++17; the pointers stay
  // valid because argv is not changed again and the forked child has its own copy of it.
  for (std::string& arg : argv) pointers.push_back(arg.data());
  // execv needs the argument list to end in a null pointer.
  pointers.push_back(nullptr);

  const pid_t child = ::fork();
  if (child == 0) {
    // O_TRUNC empties files left by an earlier case, since every run in a test reuses the same two
    // names; O_CLOEXEC closes these extra descriptors at exec, while the dup2 copies on 1 and 2
    // lose that flag and stay open for the program.
    const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // Both output files are opened before the chdir, and the chdir lets map names such as
    // "corners.fld" resolve inside the test folder; any failed setup ends the child with 127, and
    // _exit is used so the child runs none of the parent's exit handlers or stdio flushes.
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 || ::chdir(folder.Path().c_str()) != 0) {
      ::_exit(127);
    }
    ::execv(pointers[0], pointers.data());
    ::_exit(127);
  }
  // waitpid blocks until the program has ended, so both output files are complete before they are
  // read.
  int status = 0;
  ::waitpid(child, &status, 0);
  Outcome outcome;
  outcome.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Reading /dev/full returns zero bytes without end, so the stdout of a diskFull run is never
  // read back.
  if (!diskFull) outcome.out = TempDir::Read(outFile);
  outcome.err = TempDir::Read(errFile);
  return outcome;
}

// A map file's text from a picture of its rows: '*' a mine, any other
// character a free cell.
std::string MapText(std::initializer_list<std::string_view> rows) {
  // Each row becomes digits plus CR LF; {"*.......", ".......*"} gives "10000000\r\n00000001\r\n".
  std::string text;
  for (std::string_view row : rows) {
    for (char c : row) text += c == '*' ? '1' : '0';
    text += "\r\n";
  }
  return text;
}

// Every test gets a fresh folder holding corners.fld, 8 x 2 with mines at 0,0 and 7,1, and
// one.fld, 8 x 3 with a single mine at 0,0.
class QuillimerCli : public ::testing::Test {
 protected:
  QuillimerCli() {
    folder.Write("corners.fld", MapText({
                                    "*.......",
                                    ".......*",
                                }));
    folder.Write("one.fld", MapText({
                                "*.......",
                                "........",
                                "........",
                            }));
  }
  TempDir folder;
};

// One program run: args follow the program's own name, and the expected exit status, stdout and
// stderr must match exactly.
struct Case {
  const char* name;
  std::vector<std::string> args;
  int exitStatus;
  std::string out, err;
};

// Each case starts its own process in the same folder; SCOPED_TRACE puts the case name on any
// failure so a mismatch in a table can be told apart.
void Check(const TempDir& folder, const Case& c) {
  SCOPED_TRACE(c.name);
  const Outcome outcome = RunProgram(folder, c.args);
  EXPECT_EQ(outcome.exitStatus, c.exitStatus);
  EXPECT_EQ(outcome.out, c.out);
  EXPECT_EQ(outcome.err, c.err);
}

TEST_F(QuillimerCli, PlaysStepsAndPrintsTheBoard) {
  // The first line is "status S mines M left L", then one text row per board row; left is the
  // mines less the flags, so two flags on 0,0 and 7,0 followed by a third on 7,0 leave 1. In the
  // flood case open:4,0 spreads through the blank cells and stops at the numbers at 1,0 and 6,0,
  // so 7,0 stays covered although it is safe. In the win case the final flag:0,0 is skipped, so
  // the F on 0,0 remains.
  const Case cases[] = {
      {"a loaded map is ready and covered", {"corners.fld"}, 0, "status 0 mines 2 left 2\n########\n########\n", ""},
      {"opening a blank cell floods", {"corners.fld", "open:4,0"}, 0,
       "status 2 mines 2 left 2\n"
       "#1....1#\n"
       "#1....1#\n",
       ""},
      {"a flag lowers the mines left, a second one lifts it", {"corners.fld", "flag:0,0", "flag:7,0", "flag:7,0"}, 0,
       "status 2 mines 2 left 1\n"
       "F#######\n"
       "########\n",
       ""},
      {"chording a number with its flag opens around it", {"corners.fld", "open:1,0", "flag:0,0", "chord:1,0"}, 0,
       "status 2 mines 2 left 1\n"
       "F1....1#\n"
       "11....1#\n",
       ""},
      {"a chord without its flag opens nothing", {"corners.fld", "open:1,0", "chord:1,0"}, 0,
       "status 2 mines 2 left 2\n"
       "#1######\n"
       "########\n",
       ""},
      {"opening a mine loses and later steps are skipped", {"corners.fld", "open:0,0", "open:4,0", "simple"}, 0,
       "status -1 mines 2 left 2\n"
       "*#######\n"
       "########\n",
       ""},
      {"the last safe cell and flags win, then steps are skipped",
       {"corners.fld", "open:4,0", "flag:0,0", "flag:7,1", "open:7,0", "open:0,1", "flag:0,0"}, 0,
       "status 1 mines 2 left 0\n"
       "F1....11\n"
       "11....1F\n",
       ""},
      {"the simple analysis flags the last mine and wins", {"one.fld", "open:7,2", "simple"}, 0,
       "status 1 mines 1 left 0\n"
       "F1......\n"
       "11......\n"
       "........\n",
       ""},
      {"automatic completion plays what it can prove", {"one.fld", "open:7,2", "autoadvanced"}, 0,
       "status 1 mines 1 left 0\n"
       "F1......\n"
       "11......\n"
       "........\n",
       ""},
  };
  // The cases run in order, but each one loads its map afresh, so no case depends on another.
  for (const Case& c : cases) Check(folder, c);
}

// The trace goes to stderr and the board to stdout; the report lines shown end in CR LF and the
// last one in a plain LF.
TEST_F(QuillimerCli, TraceWritesEachReportFollowedByALineFeed) {
  // With a single row and a mine at 0,0, open:7,0 floods as far as the 1 at 1,0, leaving one
  // covered cell and one mine.
  folder.Write("row.fld", MapText({"*......."}));
  Check(folder, {"advanced on one number",
                 {"--trace", "row.fld", "open:7,0", "advanced"},
                 0,
                 "status 2 mines 1 left 1\n#1......\n",
                 "-- 2 ----------------------\r\n"
                 "-- P1: 1  x,y: 1,0\r\n"
                 "P1Un: 0 \r\n"
                 "P1Nr: 1\r\n"
                 "P2Li: -1 \n"});
}

TEST_F(QuillimerCli, ProbabilitiesFollowTheFinalBoard) {
  // Two mines next to the opened 2, one among the fifteen cells away from it.
  folder.Write("two.fld", MapText({"*.*.....", "........", ".....*.."}));
  // After the opening: a mine known from the numbers, a coin toss under a flag.
  folder.Write("toss.fld", MapText({"*.......", "........", ".....*..", ".......*"}));
  // Cells that are certain print as a bare 0 or 1 and all others with six decimals; a flagged cell
  // is listed with its computed odds (6,3 at 0.5) rather than counted as a mine. Lost and won
  // games print "probabilities 0" and no cell lines, and a rejected command line prints no board
  // at all.
  const Case cases[] = {
      {"a number and the cells away from it", {"--probabilities", "two.fld", "open:1,1"}, 0,
       "status 2 mines 3 left 3\n"
       "########\n"
       "#2######\n"
       "########\n"
       "probabilities 23\n"
       "0,0 0.250000\n" "1,0 0.250000\n" "2,0 0.250000\n"
       "3,0 0.066667\n" "4,0 0.066667\n" "5,0 0.066667\n" "6,0 0.066667\n" "7,0 0.066667\n"
       "0,1 0.250000\n" "2,1 0.250000\n"
       "3,1 0.066667\n" "4,1 0.066667\n" "5,1 0.066667\n" "6,1 0.066667\n" "7,1 0.066667\n"
       "0,2 0.250000\n" "1,2 0.250000\n" "2,2 0.250000\n"
       "3,2 0.066667\n" "4,2 0.066667\n" "5,2 0.066667\n" "6,2 0.066667\n" "7,2 0.066667\n",
       ""},
      {"certain cells, and a flag that is not trusted", {"--probabilities", "toss.fld", "open:2,0", "flag:6,3"}, 0,
       "status 2 mines 3 left 2\n"
       "#1......\n"
       "11..111.\n"
       "....1#21\n"
       "....1#F#\n"
       "probabilities 5\n"
       "0,0 1\n"
       "5,2 1\n"
       "5,3 0\n"
       "6,3 0.500000\n"
       "7,3 0.500000\n",
       ""},
      {"a lost game has none", {"--probabilities", "toss.fld", "open:2,0", "open:7,3"}, 0,
       "status -1 mines 3 left 3\n"
       "#1......\n"
       "11..111.\n"
       "....1#21\n"
       "....1##*\n"
       "probabilities 0\n",
       ""},
      {"the switch after the map is refused", {"two.fld", "open:7,0", "autoexact", "--probabilities"}, 2, "",
       "quillimer-cli: option --probabilities goes before the map; usage: quillimer-cli [--trace] [--probabilities] "
       "MAP.fld [STEP ...]\n"},
      {"the exact completion wins, and a won game has none", {"--probabilities", "--trace", "two.fld", "open:7,0", "autoexact"},
       0,
       "status 1 mines 3 left 0\n"
       "F2F1....\n"
       "1211111.\n"
       "....1F1.\n"
       "probabilities 0\n",
       ""},
      {"nothing proved, nothing played", {"two.fld", "open:1,1", "autoexact"}, 0,
       "status 2 mines 3 left 3\n"
       "########\n"
       "#2######\n"
       "########\n",
       ""},
  };
  for (const Case& c : cases) Check(folder, c);
}

// Each refusal exits with 2, prints nothing on stdout and writes one stderr line starting
// "quillimer-cli: ". short.fld has an 8-character line followed by a 7-character one. The fifo has
// no writer, so the test can finish only if the program refuses it without opening it for a
// blocking read. Line breaks inside an argument appear as '?' in the message. The malformed step
// after open:0,0 is still refused with no board, so every step is checked before any is played.
TEST_F(QuillimerCli, RefusesBadInputWithOneLineAndNoBoard) {
  folder.Write("short.fld", "00000000\r\n0000000\r\n");
  // mkfifo returns 0 on success; ASSERT stops the test if the pipe could not be made.
  ASSERT_EQ(::mkfifo((folder / "pipe.fld").c_str(), 0600), 0);
  const Case cases[] = {
      {"no map", {}, 2, "", "quillimer-cli: usage: quillimer-cli [--trace] [--probabilities] MAP.fld [STEP ...]\n"},
      {"only the trace switch", {"--trace"}, 2, "", "quillimer-cli: usage: quillimer-cli [--trace] [--probabilities] MAP.fld [STEP ...]\n"},
      {"a missing map", {"missing.fld"}, 2, "",
       "quillimer-cli: missing.fld: cannot open the file: No such file or directory\n"},
      {"a pipe nobody writes to", {"pipe.fld"}, 2, "", "quillimer-cli: pipe.fld: not a regular file\n"},
      {"a broken map", {"short.fld", "open:0,0"}, 2, "",
       "quillimer-cli: short.fld: line 2, column 8: line of 7 characters ends where the data is not a whole "
       "number of 8-character lines\n"},
      {"a malformed step, after steps that would end the game", {"corners.fld", "open:0,0", "open:1"}, 2, "",
       "quillimer-cli: step 'open:1': expected open:X,Y with X and Y whole numbers from 0\n"},
      {"an unknown step", {"corners.fld", "solve"}, 2, "",
       "quillimer-cli: step 'solve': unknown step; expected open:X,Y, flag:X,Y, chord:X,Y, simple, advanced, "
       "chordall, autosimple, autoadvanced or autoexact\n"},
      {"a cell off the board", {"corners.fld", "open:4,0", "flag:8,1"}, 2, "",
       "quillimer-cli: step 'flag:8,1': the cell lies outside the 8 x 2 board\n"},
      {"a step with a line break", {"corners.fld", "open:1\n,0"}, 2, "",
       "quillimer-cli: step 'open:1?,0': expected open:X,Y with X and Y whole numbers from 0\n"},
      {"a switch given twice is not taken for the map", {"--trace", "--trace", "corners.fld"}, 2, "",
       "quillimer-cli: option --trace is given twice; usage: quillimer-cli [--trace] [--probabilities] MAP.fld [STEP ...]\n"},
      {"an unknown option with a line break", {"--x\ny", "corners.fld"}, 2, "",
       "quillimer-cli: unknown option '--x?y'; usage: quillimer-cli [--trace] [--probabilities] MAP.fld [STEP ...]\n"},
      {"a map name with a line break", {"missing\r\n.fld"}, 2, "",
       "quillimer-cli: missing??.fld: cannot open the file: No such file or directory\n"},
  };
  for (const Case& c : cases) Check(folder, c);
}

// The only failure is the write of the board, so the exit status is 1, not the 2 given for bad
// input.
TEST_F(QuillimerCli, ABoardThatCannotBeWrittenIsNoSuccess) {
  const Outcome outcome = RunProgram(folder, {"corners.fld", "open:4,0"}, true);
  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_EQ(outcome.err, "quillimer-cli: cannot write the board\n");
}

}  // namespace
}  // namespace quillimer
