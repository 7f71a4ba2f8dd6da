#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillimer {

// The mines of a map file, in cell index order.
struct MineMap {
  int Xx = 0;
  int Yy = 0;
  std::vector<bool> Mines;
};

// The largest valid map, 255 columns by 166 rows of CR LF lines, plus the one
// trailing byte the reader never looks at. Anything longer cannot be a map.
constexpr std::size_t kMaxMineMapBytes = 166 * (255 + 2) + 1;

// The rule a refused map broke.
enum class MineMapRule {
  Unreadable,       // the file cannot be opened or read
  NotAFile,         // a folder, a pipe, a device: anything but a regular file
  TooLarge,         // longer than the largest map
  Empty,            // no bytes at all
  BadCharacter,     // neither a digit nor part of a CR LF line end
  EmptyFirstLine,   // the first line holds nothing
  RaggedLine,       // at a line end the data is not a whole number of lines
  NoLineEnd,        // no CR LF anywhere
  WidthOutOfRange,  // the first line is not 8 to 255 characters long
  TooManyRows,      // more than 166 lines
  CountMismatch,    // the data is not width x rows characters
};

// Why a map was refused and where: line and column count from 1 (0 when the
// fault lies with the file, not a place in it).
struct MineMapRefusal {
  MineMapRule rule = MineMapRule::Unreadable;
  int line = 0;
  int column = 0;
  std::string reason;
  int error = 0;  // the system's error number, for an unreadable file

  // "line L, column C: reason", or the reason alone without a place.
  std::string ToString() const;
};

// A map that was read, or the reason it was refused.
struct MineMapResult {
  std::optional<MineMap> map;
  MineMapRefusal refusal;  // meaningful only without a map

  explicit operator bool() const { return map.has_value(); }
};

// Reads a map from the text of a .fld file.
MineMapResult ReadMineMap(std::string_view text);

}  // namespace quillimer
