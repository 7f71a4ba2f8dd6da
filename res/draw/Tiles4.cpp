/*
 * Each 4-pixel tile is a fixed grid with a grey corner where the grid line runs. Every character
 * is inked, so each pixel is set.
 */
#include "Palette.h"
#include "Drawings.h"

namespace quillimer::draw {

// At 4 pixels a tile is a fixed pattern; the counts are that many blue dots.
Image DrawTile4(int index) {
  static const char* const kPatterns[kTileCount][4] = {
      {"GWWW", "WWWW", "WWWW", "WWWW"}, {"GWWW", "WWWW", "WBWW", "WWWW"},
      {"GWWW", "WWBW", "WBWW", "WWWW"}, {"GWWW", "WWBW", "WBBW", "WWWW"},
      {"GWWW", "WBBW", "WBBW", "WWWW"}, {"GWWW", "WBBW", "WBBW", "WBWW"},
      {"GWWW", "WBBW", "WBBW", "WBBW"}, {"GWWW", "WBBW", "WBBB", "WBBW"},
      {"GWWW", "WBBB", "WBBB", "WBBW"}, {"GWWW", "WRRW", "WRRW", "WWWW"},
      {"KKKK", "KWWK", "KWWK", "KKKK"}, {"Gggg", "gggg", "gggg", "gggg"},
      {"RRRR", "RKKR", "RKKR", "RRRR"}, {"KKKK", "KRRK", "KRRK", "KKKK"},
  };
  Image tile(4, 4);
  // index must lie in 0 to kTileCount - 1. The rows follow the tile indexes, so count n has n blue
  // dots.
  const auto& pattern = kPatterns[index];
  Stamp(tile, 0, 0, {pattern[0], pattern[1], pattern[2], pattern[3]},
        {{'W', kWhite}, {'G', kGrey}, {'g', kSilver}, {'B', kBlue}, {'R', kRed}, {'K', kBlack}});
  return tile;
}

}  // namespace quillimer::draw
