/*
 * Checks what the tile bitmaps show, pixel by pixel, reaching each tile by its number plus the
 * cAdd of the set with the wanted edge. Rows turns a bitmap into a letter map so the 4 px tiles
 * can be compared with fixed patterns. For the larger sets, colour counts and HasGridLine check
 * the grid line and the digit colours. Related tiles are compared with each other: mine with
 * exploded and crossed-out mine, and covered with flag. Tile numbers 101 to 108 are the counts 1
 * to 8.
 */
#include <gtest/gtest.h>

#include <string>

#include "PictureFiles.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGrey = 0x808080;
constexpr std::uint32_t kSilver = 0xC0C0C0;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlack = 0x000000;
// Indexed by count, so entry 0 is never read by the count tests; the eight colours for counts 1 to
// 8 are all different.
constexpr std::uint32_t kDigitColours[9] = {0,        0x0000FF, 0x008000, 0xFF0000, 0x000080,
                                            0x800000, 0x008080, 0x000000, 0x800080};

// A kTileSets entry without the requested edge ends the test with an exception instead of reading
// other tiles.
const TileSet& SetOfEdge(int edge) {
  for (const TileSet& set : kTileSets)
    if (set.edge == edge) return set;
  throw std::logic_error("no such tile size");
}

// Rows are joined by spaces in increasing y. Any colour outside the table shows as '?', so a
// pattern without '?' also proves the tile has no stray colour.
std::string Rows(const BmpImage& bmp) {
  std::string text;
  for (int y = 0; y < bmp.height; ++y) {
    if (y > 0) text += ' ';
    for (int x = 0; x < bmp.width; ++x) {
      switch (bmp.At(x, y)) {
        case kWhite: text += 'W'; break;
        case kGrey: text += 'G'; break;
        case kSilver: text += 'g'; break;
        case 0x0000FF: text += 'B'; break;
        case kRed: text += 'R'; break;
        case kBlack: text += 'K'; break;
        default: text += '?';
      }
    }
  }
  return text;
}

// For example, 101 differs from the blank 100 by the single 'B' in its third row.
TEST(Tiles4, EachTileIsItsFixedPattern) {
  const std::pair<int, const char*> patterns[] = {
      {100, "GWWW WWWW WWWW WWWW"}, {101, "GWWW WWWW WBWW WWWW"}, {102, "GWWW WWBW WBWW WWWW"},
      {103, "GWWW WWBW WBBW WWWW"}, {104, "GWWW WBBW WBBW WWWW"}, {105, "GWWW WBBW WBBW WBWW"},
      {106, "GWWW WBBW WBBW WBBW"}, {107, "GWWW WBBW WBBB WBBW"}, {108, "GWWW WBBB WBBB WBBW"},
      {109, "GWWW WRRW WRRW WWWW"}, {110, "KKKK KWWK KWWK KKKK"}, {111, "Gggg gggg gggg gggg"},
      {112, "RRRR RKKR RKKR RRRR"}, {113, "KKKK KRRK KRRK KKKK"},
  };
  for (auto [id, rows] : patterns) EXPECT_EQ(Rows(LoadBitmap(id)), rows) << "id " << id;
}

// Counting blue pixels ties each number 100 + n to the count n it shows.
TEST(Tiles4, EachCountShowsThatManyBlueDots) {
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(CountPixels(LoadBitmap(100 + n), 0x0000FF), n) << "count " << n;
}

// Row y = 0 and column x = 0 are checked in the same loop over the width, which relies on the
// tiles being square.
bool HasGridLine(const BmpImage& bmp, std::uint32_t grid) {
  for (int i = 0; i < bmp.width; ++i)
    if (bmp.At(i, 0) != grid || bmp.At(0, i) != grid) return false;
  return true;
}

// Raised tiles are drawn without the grid line: at 8 px only Covered, at 15 px Covered and Flag,
// and at 31 px none.
TEST(Tiles, GridLineRunsAlongTopAndLeftOfEveryTileButTheRaisedOnes) {
  const struct {
    int edge;
    std::uint32_t grid;
    std::vector<int> without;
  } sizes[] = {
      {8, kGrey, {Tile::Covered}},
      {15, kGrey, {Tile::Covered, Tile::Flag}},
      {31, 0xEDEDF1, {}},
  };
  for (const auto& size : sizes) {
    for (int number = 100; number <= 113; ++number) {
      const bool expected = std::find(size.without.begin(), size.without.end(), number) == size.without.end();
      const BmpImage bmp = LoadBitmap(number + SetOfEdge(size.edge).cAdd);
      EXPECT_EQ(HasGridLine(bmp, size.grid), expected) << size.edge << " px, tile " << number;
      // Nothing along the right and bottom: the next tile's line closes the grid.
      if (expected) {
        // Only one pixel is checked, the middle of the last column; at 15 px that is (14, 7).
        EXPECT_NE(bmp.At(size.edge - 1, size.edge / 2), size.grid) << size.edge << " px, tile " << number;
      }
    }
  }
}

TEST(Tiles, BlankTileIsTheOpenedGroundInsideTheGridLine) {
  const std::pair<int, std::uint32_t> grounds[] = {{8, kSilver}, {15, kSilver}, {31, 0xE0E0E3}};
  for (auto [edge, ground] : grounds) {
    const BmpImage bmp = LoadBitmap(Tile::Blank + SetOfEdge(edge).cAdd);
    // The grid line takes one row and one column, which leaves (edge - 1)^2 ground pixels: 49, 196
    // and 900 for the three sizes.
    EXPECT_EQ(CountPixels(bmp, ground), (edge - 1) * (edge - 1)) << edge << " px";
  }
}

TEST(Tiles, EachCountIsDrawnInItsOwnColourAndNoOther) {
  for (int edge : {8, 15, 31}) {
    for (int n = 1; n <= 8; ++n) {
      const BmpImage bmp = LoadBitmap(100 + n + SetOfEdge(edge).cAdd);
      // A stroke at least edge/2 pixels long in the pure colour.
      EXPECT_GE(CountPixels(bmp, kDigitColours[n]), edge / 2) << edge << " px, count " << n;
      for (int other = 1; other <= 8; ++other)
        if (kDigitColours[other] != kDigitColours[n]) {
          EXPECT_EQ(CountPixels(bmp, kDigitColours[other]), 0) << edge << " px, count " << n << " shows " << other;
        }
    }
  }
}

TEST(Tiles, CountsDifferFromEachOther) {
  for (int edge : {8, 15, 31}) {
    const int cAdd = SetOfEdge(edge).cAdd;
    // Tiles 100 to 108 are the blank and the eight counts, which gives 36 pairs per size.
    for (int a = 100; a <= 108; ++a)
      for (int b = a + 1; b <= 108; ++b)
        EXPECT_NE(LoadBitmap(a + cAdd).pixels, LoadBitmap(b + cAdd).pixels) << edge << " px: " << a << " " << b;
  }
}

TEST(Tiles, ExplodedMineIsTheMineOnRedWithTheGridLineKept) {
  const std::pair<int, std::uint32_t> grounds[] = {{8, kSilver}, {15, kSilver}, {31, 0xE0E0E3}};
  for (auto [edge, ground] : grounds) {
    const int cAdd = SetOfEdge(edge).cAdd;
    const BmpImage mine = LoadBitmap(Tile::Mine + cAdd);
    const BmpImage exploded = LoadBitmap(Tile::Exploded + cAdd);
    for (int y = 1; y < edge; ++y) {
      for (int x = 1; x < edge; ++x) {
        // At 31 px the ball's soft rim blends into either ground.
        if (mine.At(x, y) == ground) {
          EXPECT_EQ(exploded.At(x, y), kRed) << edge << " px at " << x << "," << y;
        } else if (edge < 31) {
          EXPECT_EQ(exploded.At(x, y), mine.At(x, y)) << edge << " px at " << x << "," << y;
        }
      }
    }
    EXPECT_TRUE(HasGridLine(exploded, edge == 31 ? 0xEDEDF1 : kGrey)) << edge << " px";
  }
}

TEST(Tiles, CrossedOutMineIsTheMineUnderARedCross) {
  for (int edge : {8, 15, 31}) {
    const int cAdd = SetOfEdge(edge).cAdd;
    const BmpImage mine = LoadBitmap(Tile::Mine + cAdd);
    const BmpImage crossed = LoadBitmap(Tile::WrongFlag + cAdd);
    // The plain mine has no red, so every red pixel here belongs to the cross.
    EXPECT_GE(CountPixels(crossed, kRed), edge) << edge << " px";
    EXPECT_EQ(CountPixels(mine, kRed), 0) << edge << " px";
    // The cross runs along the diagonals and leaves the middle of the edges alone.
    EXPECT_EQ(crossed.At(edge / 2, 1), mine.At(edge / 2, 1)) << edge << " px";
    EXPECT_EQ(crossed.At(1, edge / 2), mine.At(1, edge / 2)) << edge << " px";
  }
}

// Adding 20 selects the 8 px set.
TEST(Tiles8, CoveredTileIsARaisedYellowAndSilverCheckerboard) {
  const BmpImage bmp = LoadBitmap(Tile::Covered + 20);
  // Seven white pixels, then grey at x = 7.
  EXPECT_EQ(Rows(bmp).substr(0, 8), "WWWWWWWG");
  for (int y = 1; y < 7; ++y) {
    EXPECT_EQ(bmp.At(0, y), kWhite);
    EXPECT_EQ(bmp.At(7, y), kGrey);
    // For example, (1, 1) has an even sum and is yellow, while (2, 1) is silver.
    for (int x = 1; x < 7; ++x) EXPECT_EQ(bmp.At(x, y), (x + y) % 2 == 0 ? 0xFFFF00u : kSilver) << x << "," << y;
  }
  for (int x = 1; x < 8; ++x) EXPECT_EQ(bmp.At(x, 7), kGrey);
}

TEST(Tiles8, FlagSplitsTheSquareAlongItsRisingDiagonal) {
  const BmpImage bmp = LoadBitmap(Tile::Flag + 20);
  EXPECT_TRUE(HasGridLine(bmp, kGrey));
  for (int y = 1; y < 8; ++y) {
    for (int x = 1; x < 8; ++x) {
      // Pixels with x + y < 8 are white, those on x + y = 8 are silver and those beyond are black;
      // for example (3, 4) is white, (4, 4) silver and (5, 4) black.
      const int side = x + y - 8;
      EXPECT_EQ(bmp.At(x, y), side < 0 ? kWhite : side == 0 ? kSilver : kBlack) << x << "," << y;
    }
  }
}

TEST(Tiles15, CoveredTileHasTwoPixelBevelsAroundASilverFace) {
  const BmpImage bmp = LoadBitmap(Tile::Covered + 40);
  // Running i from 2 to 12 leaves out the corners where the bevels meet.
  for (int i = 2; i < 13; ++i) {
    for (int d : {0, 1}) {
      EXPECT_EQ(bmp.At(i, d), kWhite) << "top " << i;
      EXPECT_EQ(bmp.At(d, i), kWhite) << "left " << i;
      // 14 - d selects rows and columns 14 and 13.
      EXPECT_EQ(bmp.At(i, 14 - d), kGrey) << "bottom " << i;
      EXPECT_EQ(bmp.At(14 - d, i), kGrey) << "right " << i;
    }
  }
  for (int y = 2; y < 13; ++y)
    for (int x = 2; x < 13; ++x) EXPECT_EQ(bmp.At(x, y), kSilver) << x << "," << y;
}

TEST(Tiles, FlagStandsOnTheCoveredTileInRedAndBlack) {
  for (int edge : {15, 31}) {
    const int cAdd = SetOfEdge(edge).cAdd;
    const BmpImage covered = LoadBitmap(Tile::Covered + cAdd);
    const BmpImage flag = LoadBitmap(Tile::Flag + cAdd);
    EXPECT_GE(CountPixels(flag, kRed), edge) << edge << " px";
    EXPECT_GE(CountPixels(flag, kBlack), edge / 2) << edge << " px";
    // The button's edges stay as they are.
    for (int i = 0; i < edge; ++i) {
      // Row y = 1 and the last column must match the covered tile.
      EXPECT_EQ(flag.At(i, 1), covered.At(i, 1)) << edge << " px";
      EXPECT_EQ(flag.At(edge - 1, i), covered.At(edge - 1, i)) << edge << " px";
    }
  }
}

TEST(Tiles31, CoveredFaceIsShadedLighterAtTheTop) {
  const BmpImage bmp = LoadBitmap(Tile::Covered + 60);
  const std::uint32_t top = bmp.At(16, 4), bottom = bmp.At(16, 27);
  // Compares the low byte and the bits from 16 up, which are the blue and red bytes in the
  // 0xRRGGBB form the named colours use.
  EXPECT_GT(top & 0xFF, bottom & 0xFF);
  EXPECT_GT(top >> 16, bottom >> 16);
}

}  // namespace
