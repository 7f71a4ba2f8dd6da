/*
 * Draws the 8-pixel tiles as pure pixel art: stamped digits and mine, a checkered covered tile and
 * a flag split along a diagonal, with no anti-aliasing.
 */
#include "Drawings.h"
#include "Palette.h"
#include "TileStyle.h"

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

// 7 × 7, stamped at (1, 1), so it fills the whole area inside the grid line.
const std::vector<const char*> kMine = {
    "#.....#",
    "..###..",
    ".#W###.",
    ".#####.",
    ".#####.",
    "..###..",
    "#.....#",
};

Image Covered() {
  Image tile(kEdge, kEdge);
  for (int y = 1; y < kEdge - 1; ++y)
    for (int x = 1; x < kEdge - 1; ++x) tile.Set(x, y, (x + y) % 2 == 0 ? kYellow : kSilver);
  // Grey goes on before white and the white runs stop one pixel short, so the corners (7, 0) and
  // (0, 7) stay grey.
  tile.FillRect(0, kEdge - 1, kEdge, 1, kGrey);
  tile.FillRect(kEdge - 1, 0, 1, kEdge, kGrey);
  tile.FillRect(0, 0, kEdge - 1, 1, kWhite);
  tile.FillRect(0, 0, 1, kEdge - 1, kWhite);
  return tile;
}

// Split along the rising diagonal of the square inside the grid line.
Image Flag() {
  Image tile = OpenedTile(Style8(), kSilver);
  for (int y = 1; y < kEdge; ++y) {
    for (int x = 1; x < kEdge; ++x) {
      // Works out to x + y - 8: (1, 1) gives -6, white; (4, 4) gives 0, silver; (7, 7) gives 6,
      // black.
      const int diagonal = (x - 1) + (y - 1) - (kEdge - 2);
      tile.Set(x, y, diagonal < 0 ? kWhite : diagonal == 0 ? kSilver : kBlack);
    }
  }
  return tile;
}
}  // namespace

TileStyle Style8() {
  return {
      .edge = kEdge,
      .ground = kSilver,
      .grid = kGrey,
      .digit = [](Image& tile, int count) { Stamp(tile, 2, 1, kDigits[count], {{'#', kDigit[count]}}); },
      .mine = [](Image& tile) { Stamp(tile, 1, 1, kMine, {{'#', kBlack}, {'W', kWhite}}); },
      .cross =
          [](Image& tile) {
            for (int i = 1; i < kEdge; ++i) {
              tile.Set(i, i, kRed);
              // i from 1 to 7 sets (i, i) and (i, 8 - i), the two diagonals of the 7 × 7 area;
              // they share (4, 4).
              tile.Set(i, kEdge - i, kRed);
            }
          },
      .covered = Covered,
      .flag = Flag,
  };
}

}  // namespace quillimer::draw
