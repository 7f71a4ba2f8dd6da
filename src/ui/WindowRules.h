#pragma once

namespace quillimer {

// Bitmap ids of the faces.
namespace Face {
constexpr int Won = 200;
constexpr int Smiling = 201;
constexpr int Startled = 202;
constexpr int Staring = 203;
constexpr int Screaming = 204;
}  // namespace Face

// Whether tiles of this size (0 to 3) suit a board this many columns wide:
// the board is then at most 1024 pixels wide. Shared by the window and the
// web page, which enable the View menu's sizes by it.
constexpr bool SizeSuitsColumns(int size, int columns) {
  constexpr int kFewest[4] = {50, 30, 16, 6};
  constexpr int kMost[4] = {255, 128, 68, 33};
  return size >= 0 && size < 4 && columns >= kFewest[size] && columns <= kMost[size];
}

}  // namespace quillimer
