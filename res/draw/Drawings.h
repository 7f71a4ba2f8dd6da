#pragma once

#include "Image.h"
#include "model/CellStatus.h"

// Each picture of the program, drawn from code.
namespace quillimer::draw {

inline constexpr int kTileCount = 14;
// Tile indexes (tile number - 100) of the special tiles; 1 to 8 are the counts.
inline constexpr int kBlankTile = Tile::Blank - Tile::Blank;
inline constexpr int kFlagTile = Tile::Flag - Tile::Blank;
inline constexpr int kMineTile = Tile::Mine - Tile::Blank;
inline constexpr int kCoveredTile = Tile::Covered - Tile::Blank;
inline constexpr int kExplodedTile = Tile::Exploded - Tile::Blank;
inline constexpr int kCrossedTile = Tile::WrongFlag - Tile::Blank;
// The tile edges in pixels, by tile size.
inline constexpr int kTileEdges[] = {4, 8, 15, 31};

Image DrawTile4(int index);
// Any size: 4, 8, 15 or 31.
Image DrawTile(int edge, int index);

inline constexpr int kFaceFirstId = 200;
inline constexpr int kFaceCount = 5;
inline constexpr int kFaceEdge = 21;
Image DrawFace(int id);

// The shaded spiked mine on a transparent ground, at any edge.
Image DrawProgramIcon(int edge);
// The two-colour 32 x 32 mine of the dialogs.
Image DrawDialogIcon();

}  // namespace quillimer::draw
