/*
 * Draws the 31-pixel tiles with anti-aliased shapes: a rounded button with a gradient face laid on
 * the opened ground, the shaded mine, a vector flag and a cross.
 */
#include "Digits.h"
#include "Drawings.h"
#include "Mines.h"
#include "Palette.h"
#include "TileStyle.h"

namespace quillimer::draw {

namespace {
constexpr int kEdge = 31;
constexpr Colour kGround = Colour::Hex(0xE0E0E3);
constexpr Colour kGrid = Colour::Hex(0xEDEDF1);
constexpr Colour kFrame = Colour::Hex(0x7C879C);
constexpr Colour kFaceTop = Colour::Hex(0xF4F5F8);
constexpr Colour kFaceBottom = Colour::Hex(0xC4C8D2);
// The centre of the 30-pixel square inside the grid line; a mine of radius 8 sends its spikes
// about 12.4 pixels out from it.
constexpr Point kCentre = {16, 16};

Image Covered() {
  // Starting from the opened tile keeps the grid line along the top and left edges. Style31 only
  // stores Covered, so this call does not recurse.
  Image tile = OpenedTile(Style31(), kGround);
  Fill(tile, RoundRect(1, 1, kEdge, kEdge, 3), kFrame);
  Fill(tile, RoundRect(2, 2, kEdge - 1, kEdge - 1, 2), kWhite);
  Paint(tile, [](double x, double y) {
    if (!RoundRect(3, 3, kEdge - 2, kEdge - 2, 1.5)(x, y)) return kTransparent;
    // t runs from 0 at y = 3 to 1 at y = 29, the top and bottom of the face; at y = 16 it is 0.5.
    return Mix(kFaceTop, kFaceBottom, (y - 3) / (kEdge - 5));
  });
  return tile;
}

Image Flag() {
  Image tile = Covered();
  constexpr Colour kPole = Colour::Hex(0x000000);
  Fill(tile, Union({Rect(16, 6, 18, 23), Rect(12, 21.5, 22, 23.5), RoundRect(9, 23, 25, 26, 1)}), kPole);
  Fill(tile, Polygon({{16.2, 5.5}, {11.5, 7.6}, {6.5, 10.8}, {11.5, 13.6}, {16.2, 16}}), kRed);
  return tile;
}
}  // namespace

TileStyle Style31() {
  return {
      .edge = kEdge,
      .ground = kGround,
      .grid = kGrid,
      .digit =
          [](Image& tile, int count) {
            Fill(tile, Digit(count, {11.5, 20.5, 8.5, 15.5, 23.5}, 5), kDigit[count]);
          },
      .mine = [](Image& tile) { PaintShadedMine(tile, kCentre, 8); },
      .cross =
          [](Image& tile) {
            Fill(tile, Union({Stroke({{6, 6}, {26, 26}}, 3.6), Stroke({{26, 6}, {6, 26}}, 3.6)}), kRed);
          },
      .covered = Covered,
      .flag = Flag,
  };
}

}  // namespace quillimer::draw
