#include "Palette.h"
#include "Drawings.h"

namespace quillimer::draw {

namespace {
constexpr int kEdge = 8;

// One-pixel digits, 5 x 6, drawn at (2, 1).
const std::vector<const char*> kDigits[9] = {
    {},
    {"..#..", ".##..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "...#.", "..#..", ".#...", "#####"},
    {"####.", "....#", ".###.", "....#", "....#", "####."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "####."},
    {".###.", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", "..#..", "..#.."},
    {".###.", "#...#", ".###.", "#...#", "#...#", ".###."},
};

const std::vector<const char*> kMine = {
    "#.....#",
    "..###..",
    ".#W###.",
    ".#####.",
    ".#####.",
    "..###..",
    "#.....#",
};

Image Opened(Colour ground) {
  Image tile(kEdge, kEdge, ground);
  tile.FillRect(0, 0, kEdge, 1, kGrey);
  tile.FillRect(0, 0, 1, kEdge, kGrey);
  return tile;
}

Image Mine(Colour ground) {
  Image tile = Opened(ground);
  Stamp(tile, 1, 1, kMine, {{'#', kBlack}, {'W', kWhite}});
  return tile;
}

Image Covered() {
  Image tile(kEdge, kEdge);
  for (int y = 1; y < kEdge - 1; ++y)
    for (int x = 1; x < kEdge - 1; ++x) tile.Set(x, y, (x + y) % 2 == 0 ? kYellow : kSilver);
  tile.FillRect(0, kEdge - 1, kEdge, 1, kGrey);
  tile.FillRect(kEdge - 1, 0, 1, kEdge, kGrey);
  tile.FillRect(0, 0, kEdge - 1, 1, kWhite);
  tile.FillRect(0, 0, 1, kEdge - 1, kWhite);
  return tile;
}

// Split along the rising diagonal of the square inside the grid line.
Image Flag() {
  Image tile = Opened(kSilver);
  for (int y = 1; y < kEdge; ++y) {
    for (int x = 1; x < kEdge; ++x) {
      const int diagonal = (x - 1) + (y - 1) - (kEdge - 2);
      tile.Set(x, y, diagonal < 0 ? kWhite : diagonal == 0 ? kSilver : kBlack);
    }
  }
  return tile;
}
}  // namespace

Image DrawTile8(int index) {
  if (index >= 1 && index <= 8) {
    Image tile = Opened(kSilver);
    Stamp(tile, 2, 1, kDigits[index], {{'#', kDigit[index]}});
    return tile;
  }
  switch (index) {
    case kFlagTile: return Flag();
    case kMineTile: return Mine(kSilver);
    case kCoveredTile: return Covered();
    case kExplodedTile: return Mine(kRed);
    case kCrossedTile: {
      Image tile = Mine(kSilver);
      for (int i = 1; i < kEdge; ++i) {
        tile.Set(i, i, kRed);
        tile.Set(i, kEdge - i, kRed);
      }
      return tile;
    }
    default: return Opened(kSilver);
  }
}

}  // namespace quillimer::draw
