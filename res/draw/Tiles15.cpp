#include "Digits.h"
#include "Palette.h"
#include "Drawings.h"

namespace quillimer::draw {

namespace {
constexpr int kEdge = 15;
constexpr int kBevel = 2;

const std::vector<const char*> kMine = {
    "......#......",
    "......#......",
    "..#.#####.#..",
    "...#######...",
    "..##WW#####..",
    "..##WW#####..",
    "#############",
    "..#########..",
    "..#########..",
    "...#######...",
    "..#.#####.#..",
    "......#......",
    "......#......",
};

const std::vector<const char*> kFlag = {
    "...............",
    "...............",
    "...............",
    "......RR.......",
    "....RRRR.......",
    "...RRRRR.......",
    "....RRRR.......",
    "......RR.......",
    ".......K.......",
    ".......K.......",
    ".....KKKKK.....",
    "...KKKKKKKKK...",
    "...............",
    "...............",
    "...............",
};

Image Opened(Colour ground) {
  Image tile(kEdge, kEdge, ground);
  tile.FillRect(0, 0, kEdge, 1, kGrey);
  tile.FillRect(0, 0, 1, kEdge, kGrey);
  return tile;
}

Image Mine(Colour ground) {
  Image tile = Opened(ground);
  Stamp(tile, 2, 2, kMine, {{'#', kBlack}, {'W', kWhite}});
  return tile;
}

// A raised button; where the light and the shadow bevels meet, the corner
// is cut along the diagonal.
Image Covered() {
  Image tile(kEdge, kEdge, kSilver);
  for (int y = 0; y < kEdge; ++y) {
    for (int x = 0; x < kEdge; ++x) {
      const bool lit = x < kBevel || y < kBevel;
      const bool shaded = x >= kEdge - kBevel || y >= kEdge - kBevel;
      if (lit && (!shaded || x + y < kEdge - 1)) tile.Set(x, y, kWhite);
      else if (shaded) tile.Set(x, y, kGrey);
    }
  }
  return tile;
}

Image Digit15(int digit) {
  Image tile = Opened(kSilver);
  Fill(tile, Digit(digit, {6, 10, 4, 7, 11}, 2), kDigit[digit]);
  return tile;
}
}  // namespace

Image DrawTile15(int index) {
  if (index >= 1 && index <= 8) return Digit15(index);
  switch (index) {
    case kFlagTile: {
      Image tile = Covered();
      Stamp(tile, 0, 0, kFlag, {{'R', kRed}, {'K', kBlack}});
      return tile;
    }
    case kMineTile: return Mine(kSilver);
    case kCoveredTile: return Covered();
    case kExplodedTile: return Mine(kRed);
    case kCrossedTile: {
      Image tile = Mine(kSilver);
      Fill(tile, Union({Stroke({{3, 3}, {14, 14}}, 1.6), Stroke({{14, 3}, {3, 14}}, 1.6)}), kRed);
      return tile;
    }
    default: return Opened(kSilver);
  }
}

}  // namespace quillimer::draw
