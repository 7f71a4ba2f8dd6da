#pragma once

#include <functional>

#include "Image.h"

namespace quillimer::draw {

// What one tile size draws in its own way. Every size above 4 px builds its
// set from these parts the same way: a count, the mine and its exploded and
// crossed-out forms all lie on the opened ground inside the grid line.
struct TileStyle {
  int edge;
  Colour ground;
  Colour grid;
  std::function<void(Image&, int count)> digit;
  std::function<void(Image&)> mine;
  std::function<void(Image&)> cross;
  std::function<Image()> covered;
  std::function<Image()> flag;
};

// The opened ground with the grid line along the top and left edges.
Image OpenedTile(const TileStyle& style, Colour ground);
Image DrawTileIn(const TileStyle& style, int index);

TileStyle Style8();
TileStyle Style15();
TileStyle Style31();

}  // namespace quillimer::draw
