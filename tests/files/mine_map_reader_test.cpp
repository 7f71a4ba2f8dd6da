/*
 * Checks ReadMineMap against hand-built map texts, both the ones it accepts and the ones it
 * refuses. The Lines and Blank helpers build the text, always ending each line with CR LF.
 * Accepted cases check the width, the height and the mine flags read from a good map. Refused
 * cases check the broken rule and the 1-based line and column it reports. The last test pins the
 * wording of a refusal.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "files/MineMap.h"

namespace quillimer {
namespace {

// CR LF is the only line end the reader takes: bare LF or bare CR in the same place is refused as
// a bad character at column 9.
const std::string kCrLf = "\r\n";

// Each line followed by CR LF.
std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  // The last line gets its CR LF too, so Lines({"01000000"}) is 10 bytes, and anything appended
  // lands after the final line end.
  for (std::string_view line : lines) text.append(line).append(kCrLf);
  return text;
}

// count lines of width blank cells.
std::string Blank(int width, int count) {
  std::string text;
  // For example, Blank(8, 2) gives "00000000\r\n00000000\r\n", a clear map 8 wide and 2 tall.
  for (int i = 0; i < count; ++i) text += std::string(static_cast<std::size_t>(width), '0') + kCrLf;
  return text;
}

struct Accepted {
  const char* name;
  std::string text;
  int xx, yy;
  std::string mines;  // the mines as '0'/'1' in index order; empty: all clear
};

TEST(ReadMineMap, AcceptsValidMaps) {
  const std::string wide(255, '0');
  const Accepted cases[] = {
      {"the 8 x 2 example", Lines({"10000000", "00000001"}), 8, 2, "1000000000000001"},
      {"narrowest, one row", Blank(8, 1), 8, 1, ""},
      {"widest", Blank(255, 1), 255, 1, ""},
      {"tallest", Blank(8, 166), 8, 166, ""},
      {"largest, with one trailing byte", Blank(255, 166) + "x", 255, 166, ""},
      {"one ignored byte after the last line end", Lines({"01000000"}) + "Z", 8, 1, "01000000"},
      {"an ignored lone CR after the last line end", Lines({"01000000"}) + "\r", 8, 1, "01000000"},
      {"digits 2 to 9 are mines", Lines({"23456789", "00000000"}), 8, 2, "1111111100000000"},
  };
  for (const Accepted& c : cases) {
    SCOPED_TRACE(c.name);
    const MineMapResult result = ReadMineMap(c.text);
    // ASSERT rather than EXPECT, because the map is dereferenced below and is not there after a
    // refusal; the refusal's text explains the failure.
    ASSERT_TRUE(result) << result.refusal.ToString();
    EXPECT_EQ(result.map->Xx, c.xx);
    EXPECT_EQ(result.map->Yy, c.yy);
    std::string mines;
    // Mines are in row-major order: rows "10000000" and "00000001" give indices 0 and 15 set,
    // "1000000000000001".
    for (bool mine : result.map->Mines) mines += mine ? '1' : '0';
    const std::string expected =
        c.mines.empty() ? std::string(static_cast<std::size_t>(c.xx * c.yy), '0') : c.mines;
    EXPECT_EQ(mines, expected);
  }
}

struct Refused {
  const char* name;
  std::string text;
  MineMapRule rule;
  int line, column;
};

TEST(ReadMineMap, RefusesEveryBrokenRuleAndSaysWhere) {
  using R = MineMapRule;
  const Refused cases[] = {
      {"empty text", "", R::Empty, 1, 1},
      {"only a line end", kCrLf, R::EmptyFirstLine, 1, 1},
      {"empty first line before data", kCrLf + Lines({"00000000"}), R::EmptyFirstLine, 1, 1},
      {"no line end at all", "0000000000", R::NoLineEnd, 1, 10},
      {"LF line ends", "00000000\n00000000\n", R::BadCharacter, 1, 9},
      {"CR line ends", "00000000\r00000000\r", R::BadCharacter, 1, 9},
      {"a letter in the data", Lines({"00000000", "000a0000"}), R::BadCharacter, 2, 4},
      {"a space", Lines({"0000 000"}), R::BadCharacter, 1, 5},
      {"a byte outside ASCII", Lines({"0000000\xFF"}), R::BadCharacter, 1, 8},
      {"a NUL byte", Lines({std::string_view("000\0" "0000", 8)}), R::BadCharacter, 1, 4},
      {"a byte-order mark", "\xEF\xBB\xBF" + Lines({"00000000"}), R::BadCharacter, 1, 1},
      {"two bytes after the last line end", Lines({"00000000"}) + "ab", R::BadCharacter, 2, 1},
      {"two digits after the last line end", Lines({"00000000"}) + "00", R::CountMismatch, 2, 3},
      {"first line 7 wide", Blank(7, 2), R::WidthOutOfRange, 1, 8},
      {"first line 256 wide", Blank(256, 1), R::WidthOutOfRange, 1, 257},
      {"167 lines", Blank(8, 167), R::TooManyRows, 167, 9},
      {"second line one shorter", Lines({"00000000", "0000000"}), R::RaggedLine, 2, 8},
      {"second line one longer", Lines({"00000000", "000000000"}), R::RaggedLine, 2, 10},
      {"a line of twice the width", Lines({"00000000", "0000000000000000"}), R::CountMismatch, 2, 17},
      {"an empty line between two others", Lines({"00000000", "", "00000000"}), R::CountMismatch, 2, 1},
      {"an empty line after the last", Lines({"00000000", "00000000", ""}), R::CountMismatch, 3, 1},
      {"last line without its CR LF", Lines({"00000000"}) + "00000000", R::CountMismatch, 2, 9},
      {"one byte past the largest map", Blank(255, 166) + "xy", R::TooLarge, 0, 0},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    const MineMapResult result = ReadMineMap(c.text);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.refusal.rule, c.rule) << result.refusal.ToString();
    EXPECT_EQ(result.refusal.line, c.line);
    EXPECT_EQ(result.refusal.column, c.column);
    // Every refusal carries a non-empty reason, whatever rule it broke.
    EXPECT_FALSE(result.refusal.reason.empty());
  }
}

TEST(ReadMineMap, RefusalReadsAsPlaceAndReason) {
  // The text is "line L, column C: " and then the reason. A bad byte is shown in hex.
  EXPECT_EQ(ReadMineMap(Lines({"00000000", "0000x000"})).refusal.ToString(),
            "line 2, column 5: byte 0x78 is neither a digit nor part of a CR LF line end");
  EXPECT_EQ(ReadMineMap(Blank(7, 1)).refusal.ToString(),
            "line 1, column 8: the first line holds 7 characters; a map is 8 to 255 wide");
}

}  // namespace
}  // namespace quillimer
