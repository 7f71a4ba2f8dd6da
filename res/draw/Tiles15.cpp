/*
 * Draws the 15-pixel tiles in a flat bevelled look: a pixel-art mine and flag stamped from
 * character grids, anti-aliased digits and cross, and a covered button that the flag is stamped
 * onto.
 */
#include "Digits.h"
#include "Drawings.h"
#include "Palette.h"
#include "TileStyle.h"

namespace quillimer::draw {

namespace {
constexpr int kEdge = 15;
constexpr int kBevel = 2;

// 13 × 13, stamped at (2, 2), so it fills columns and rows 2 to 14 of the opened ground.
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

// A raised button; where the light and the shadow bevels meet, the corner
// is cut along the diagonal.
Image Covered() {
  Image tile(kEdge, kEdge, kSilver);
  for (int y = 0; y < kEdge; ++y) {
    for (int x = 0; x < kEdge; ++x) {
      const bool lit = x < kBevel || y < kBevel;
      const bool shaded = x >= kEdge - kBevel || y >= kEdge - kBevel;
      // In the corners both bevels apply and x + y < 14 decides: (13, 0) stays white, while (14,
      // 0) and (1, 13) turn grey.
      if (lit && (!shaded || x + y < kEdge - 1)) tile.Set(x, y, kWhite);
      else if (shaded) tile.Set(x, y, kGrey);
    }
  }
  return tile;
}
}  // namespace

TileStyle Style15() {
  return {
      .edge = kEdge,
      .ground = kSilver,
      .grid = kGrey,
      .digit = [](Image& tile, int count) { Fill(tile, Digit(count, {6, 10, 4, 7, 11}, 2), kDigit[count]); },
      .mine = [](Image& tile) { Stamp(tile, 2, 2, kMine, {{'#', kBlack}, {'W', kWhite}}); },
      .cross =
          [](Image& tile) {
            // Both diagonals run from (3, 3) to (14, 14), inside the grid line on the top and
            // left.
            Fill(tile, Union({Stroke({{3, 3}, {14, 14}}, 1.6), Stroke({{14, 3}, {3, 14}}, 1.6)}), kRed);
          },
      .covered = Covered,
      .flag =
          [] {
            Image tile = Covered();
            // Only R and K are inked, so the button shows through everywhere else.
            Stamp(tile, 0, 0, kFlag, {{'R', kRed}, {'K', kBlack}});
            return tile;
          },
  };
}

}  // namespace quillimer::draw
