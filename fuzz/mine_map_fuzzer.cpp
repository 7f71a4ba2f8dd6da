// libFuzzer target for the .fld reader: any bytes must either give a map that
// builds a board and writes back to a map read the same way, or a refusal
// with a rule and a sensible place. Anything else aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/MineMap.h"
#include "files/MineMapFile.h"
#include "model/cField.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillimer;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const MineMapResult result = ReadMineMap(text);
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

  auto field = BuildField(map, "fuzz.fld");
  const std::string written = WriteMineMap(*field);
  // A map is its lines, plus at most the one byte that is never read.
  Require(written.size() == size || written.size() + 1 == size);
  const MineMapResult again = ReadMineMap(written);
  Require(again && again.map->Xx == map.Xx && again.map->Yy == map.Yy && again.map->Mines == map.Mines);
  return 0;
}
