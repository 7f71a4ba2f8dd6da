/*
 * Picks a tile maker by edge, sending any edge other than 4, 8 or 15 to the 31-pixel style, and
 * builds opened tiles from a style's parts.
 */
#include "Drawings.h"
#include "Palette.h"
#include "TileStyle.h"

namespace quillimer::draw {

Image OpenedTile(const TileStyle& style, Colour ground) {
  Image tile(style.edge, style.edge, ground);
  tile.FillRect(0, 0, style.edge, 1, style.grid);
  tile.FillRect(0, 0, 1, style.edge, style.grid);
  return tile;
}

Image DrawTileIn(const TileStyle& style, int index) {
  if (index == kFlagTile) return style.flag();
  if (index == kCoveredTile) return style.covered();
  Image tile = OpenedTile(style, index == kExplodedTile ? kRed : style.ground);
  if (index >= 1 && index <= 8) style.digit(tile, index);
  // The mine goes on after the red ground and before the cross, so the cross lies over it; index 0
  // gets the ground alone.
  if (index == kMineTile || index == kExplodedTile || index == kCrossedTile) style.mine(tile);
  if (index == kCrossedTile) style.cross(tile);
  return tile;
}

Image DrawTile(int edge, int index) {
  switch (edge) {
    case 4: return DrawTile4(index);
    case 8: return DrawTileIn(Style8(), index);
    case 15: return DrawTileIn(Style15(), index);
    default: return DrawTileIn(Style31(), index);
  }
}

}  // namespace quillimer::draw
