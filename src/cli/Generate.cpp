/*
 * Writes a new mine map for `--generate`. Parse splits the arguments into options and four plain
 * values, and StartCell turns the start into a cell index. The mine count is checked against the
 * limit: every cell, or the no-guess limit around the start. Seeded builds the generator, then
 * NoGuessMineMap or RandomMineMap lays the mines. The map is written through a board built by
 * BuildField and WriteMineMap. Each failure returns a status through Say with one line on err.
 */
#include "cli/Generate.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <optional>
#include <random>

#include "files/MineMapFile.h"
#include "files/ReplaceFile.h"
#include "generator/Generator.h"
#include "model/cField.h"

namespace quillimer {
namespace {

constexpr const char* kFlag = "--generate";
constexpr const char* kUsage =
    "usage: quillimer-cli --generate WIDTH HEIGHT MINES [--seed N] [--no-guess] [--start X,Y] OUT.fld";
// Exit statuses: 0 when the file is written, 1 when it cannot be written, 2 for bad arguments, 3
// when no no-guess board is found.
constexpr int kWritten = 0, kUnwritten = 1, kRefused = 2, kNotFound = 3;

struct Request {
  int Xx = 0, Yy = 0, mines = 0;
  std::optional<std::uint64_t> seed;
  bool noGuess = false;
  std::optional<std::string> start;
  std::string out;
};

// Holds either a request or a refusal line that already ends with the usage text.
struct Parsed {
  std::optional<Request> request;
  std::string refusal;
};

// One line, whatever a name holds.
int Say(std::ostream& err, std::string message, int status) {
  for (char& c : message) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  err << "quillimer-cli: " << message << "\n";
  return status;
}

// Decimal digits only: no sign, no spaces, nothing after them.
template <class T>
std::optional<T> Number(const std::string& text) {
  T value{};
  // Requiring a leading digit rejects "-5" for signed T, which from_chars would accept.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // An out-of-range value or trailing text fails here: "12x" stops at 'x', so it gives nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

Parsed Refusal(std::string reason) { return {std::nullopt, std::move(reason) + "; " + kUsage}; }

Parsed Parse(const std::vector<std::string>& args) {
  Request request;
  std::vector<std::string> plain;
  bool optionsEnd = false;
  // Starts at 1 because args[0] is the "--generate" flag that AsksToGenerate matched.
  for (std::size_t next = 1; next < args.size(); ++next) {
    const std::string& text = args[next];
    // A lone "-" and every argument after "--" count as plain values, not options.
    if (optionsEnd || text.size() < 2 || text.front() != '-') {
      plain.push_back(text);
    } else if (text == "--") {
      optionsEnd = true;
    } else if (text == "--no-guess") {
      if (request.noGuess) return Refusal("option --no-guess is given twice");
      request.noGuess = true;
    } else if (text == "--seed" || text == "--start") {
      // The value is taken from the next argument even when it begins with '-'.
      if (next + 1 == args.size()) return Refusal("option " + text + " needs a value");
      const std::string& value = args[++next];
      if (text == "--seed") {
        if (request.seed) return Refusal("option --seed is given twice");
        request.seed = Number<std::uint64_t>(value);
        if (!request.seed) return Refusal("seed '" + value + "' is not a number from 0 to 18446744073709551615");
      } else {
        if (request.start) return Refusal("option --start is given twice");
        request.start = value;
      }
    } else {
      return Refusal("unknown option '" + text + "'");
    }
  }
  // The plain values must come in the order width, height, mines, output file.
  if (plain.size() != 4) return Refusal("WIDTH, HEIGHT, MINES and OUT.fld are needed");
  const auto Xx = Number<int>(plain[0]), Yy = Number<int>(plain[1]), mines = Number<int>(plain[2]);
  if (!Xx || *Xx < cField::kMinXx || *Xx > cField::kMaxXx) {
    return Refusal("width '" + plain[0] + "' is not a number from 8 to 255");
  }
  if (!Yy || *Yy < cField::kMinYy || *Yy > cField::kMaxYy) {
    return Refusal("height '" + plain[1] + "' is not a number from 1 to 166");
  }
  // Mines get no range check here; since only digits pass, the count is at least 0, and
  // RunGenerate compares it with the limit.
  if (!mines) return Refusal("mines '" + plain[2] + "' is not a number");
  request.Xx = *Xx;
  request.Yy = *Yy;
  request.mines = *mines;
  request.out = plain[3];
  return {request, ""};
}

// "X,Y" on the board, as a cell index; the middle cell when not given.
std::optional<int> StartCell(const Request& request) {
  // Example: a 9 x 9 board defaults to (9/2)*9 + 9/2 = 40, the cell 4,4.
  if (!request.start) return (request.Yy / 2) * request.Xx + request.Xx / 2;
  const std::string& text = *request.start;
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  const auto x = Number<int>(text.substr(0, comma)), y = Number<int>(text.substr(comma + 1));
  // Number admits no sign, so only the upper bounds need checking. On a 9 x 9 board "3,5" gives
  // 5*9+3 = 48, and "9,0" is refused.
  if (!x || !y || *x >= request.Xx || *y >= request.Yy) return std::nullopt;
  return *y * request.Xx + *x;
}

std::mt19937 Seeded(const Request& request) {
  const std::uint64_t seed =
      request.seed ? *request.seed
                   : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  // The 64-bit seed is split into its low and high 32 bits, so both halves feed the generator. A
  // given --seed therefore repeats the same sequence.
  std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
  return std::mt19937(sequence);
}

}  // namespace

bool AsksToGenerate(const std::vector<std::string>& args) { return !args.empty() && args.front() == kFlag; }

int RunGenerate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const Parsed parsed = Parse(args);
  if (!parsed.request) return Say(err, parsed.refusal, kRefused);
  const Request& request = *parsed.request;
  const std::optional<int> start = StartCell(request);
  // StartCell gives nothing only when --start was given, so request.start holds the text quoted
  // here.
  if (!start) {
    return Say(err,
               "start '" + *request.start + "' is not a cell X,Y of the " + std::to_string(request.Xx) + " x " +
                   std::to_string(request.Yy) + " board",
               kRefused);
  }
  const int cells = request.Xx * request.Yy;
  // With --no-guess the limit depends on the start cell. Otherwise every cell may hold a mine, so
  // for example 81 on a 9 x 9 board.
  const int limit = request.noGuess ? NoGuessMineLimit(request.Xx, request.Yy, *start) : cells;
  if (request.mines > limit) {
    return Say(err,
               std::to_string(request.mines) + " mines do not fit: at most " + std::to_string(limit) +
                   (request.noGuess ? " beside the free start cell and its neighbours" : " on this board"),
               kRefused);
  }

  std::mt19937 random = Seeded(request);
  MineMap map;
  if (request.noGuess) {
    NoGuessBoard found = NoGuessMineMap(request.Xx, request.Yy, request.mines, *start, random);
    if (found.outcome != Search::Found) {
      return Say(err, "no board without guessing found for " + std::to_string(request.mines) + " mines", kNotFound);
    }
    map = std::move(found.map);
  } else {
    map = RandomMineMap(request.Xx, request.Yy, request.mines, {}, random);
  }

  // The board is built only so WriteMineMap can render its mines. It gets an empty name.
  const auto field = BuildField(map, "", random);
  const ReplaceResult written = ReplaceFile(request.out, WriteMineMap(*field));
  if (!written) return Say(err, request.out + ": " + written.ToString(), kUnwritten);
  // The index is turned back into X,Y: 40 on a width of 9 prints "start 4,4".
  if (request.noGuess) out << "start " << *start % request.Xx << "," << *start / request.Xx << "\n" << std::flush;
  return kWritten;
}

}  // namespace quillimer
