#pragma once

#include <vector>

#include "BmpImage.h"
#include "Pictures.h"
#include "model/CellStatus.h"

// The tile sets as the board addresses them: tile number + cAdd.
struct TileSet {
  int edge;
  int cAdd;
};
inline constexpr TileSet kTileSets[] = {{4, 0}, {8, 20}, {15, 40}, {31, 60}};

namespace Tile = quillimer::Tile;

inline BmpImage LoadBitmap(int id) { return BmpImage::Decode(quillimer::Pictures::Bitmap(id)); }

inline int CountPixels(const BmpImage& image, std::uint32_t rgb) {
  int count = 0;
  for (std::uint32_t pixel : image.pixels) count += pixel == rgb;
  return count;
}
