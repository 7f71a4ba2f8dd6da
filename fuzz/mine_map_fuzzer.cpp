// libFuzzer target for the .fld reader: any bytes must either give a map that
// builds a board and writes back to a map read the same way, or a refusal
// with a rule and a sensible place, and the reader must agree with a word for
// word rendering of the reading rules. Anything else aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "files/MineMap.h"
#include "files/MineMapFile.h"
#include "model/cField.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// The reading rules as they are written down, positions counted from 1, with
// no limit on the length and no reasons: the mines, or nothing.
std::optional<std::vector<bool>> LiteralMines(std::string_view text, long& w, long& rows) {
  const long n = static_cast<long>(text.size());
  auto at = [&](long position) { return text[static_cast<std::size_t>(position - 1)]; };
  std::vector<bool> list;
  w = -1;
  rows = 0;
  long i = 0;
  while (i < n - 1) {
    i = i + 1;
    if (at(i) == '\r' && at(i + 1) == '\n') {
      if (w == -1) w = i - 1;
      rows = rows + 1;
      i = i + 1;
      if (w == 0 || static_cast<long>(list.size()) % w != 0) return std::nullopt;
    } else if (at(i) >= '0' && at(i) <= '9') {
      list.push_back(at(i) != '0');
    } else {
      return std::nullopt;
    }
  }
  if (w < 8 || w > 255 || rows < 1 || rows > 166) return std::nullopt;
  if (static_cast<long>(list.size()) != w * rows) return std::nullopt;
  return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillimer;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const MineMapResult result = ReadMineMap(text);
  long w = 0, rows = 0;
  const auto literal = LiteralMines(text, w, rows);
  Require(literal.has_value() == result.map.has_value());
  if (literal) Require(*literal == result.map->Mines && w == result.map->Xx && rows == result.map->Yy);
  if (!result) {
    const MineMapRefusal& refusal = result.refusal;
    Require(!refusal.reason.empty());
    Require(refusal.line >= 0 && refusal.column >= 0);
    Require(refusal.line == 0 || refusal.column >= 1);
    return 0;
  }
  const MineMap& map = *result.map;
  Require(map.Xx >= cField::kMinXx && map.Xx <= cField::kMaxXx);
  Require(map.Yy >= cField::kMinYy && map.Yy <= cField::kMaxYy);
  Require(map.Mines.size() == static_cast<std::size_t>(map.Xx * map.Yy));

  Random random(1);
  auto field = BuildField(map, "fuzz.fld", random);
  const std::string written = WriteMineMap(*field);
  // A map is its lines, plus at most the one byte that is never read.
  Require(written.size() == size || written.size() + 1 == size);
  const MineMapResult again = ReadMineMap(written);
  Require(again && again.map->Xx == map.Xx && again.map->Yy == map.Yy && again.map->Mines == map.Mines);
  return 0;
}
