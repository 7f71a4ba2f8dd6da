#pragma once

#include <vector>

#include "BmpImage.h"
#include "Pictures.h"

// The tile sets as the board addresses them: tile number + cAdd.
struct TileSet {
  int edge;
  int cAdd;
};
inline constexpr TileSet kTileSets[] = {{4, 0}, {8, 20}, {15, 40}, {31, 60}};

inline constexpr int kBlank = 100;
inline constexpr int kFlag = 109;
inline constexpr int kMine = 110;
inline constexpr int kCovered = 111;
inline constexpr int kExploded = 112;
inline constexpr int kCrossed = 113;

inline BmpImage LoadBitmap(int id) { return BmpImage::Decode(quillimer::Pictures::Bitmap(id)); }

inline int CountPixels(const BmpImage& image, std::uint32_t rgb) {
  int count = 0;
  for (std::uint32_t pixel : image.pixels) count += pixel == rgb;
  return count;
}
