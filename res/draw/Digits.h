#pragma once

#include "Shapes.h"

namespace quillimer::draw {

// Where a digit's centre lines lie, in pixels: its left and right columns and
// its top, middle and bottom rows. Placing them on pixel centres (for an even
// pen width: on pixel edges) keeps the straight runs sharp.
struct DigitBox {
  double left;
  double right;
  double top;
  double middle;
  double bottom;
};

// The smoothed digits 1 to 8, drawn with a round pen of penWidth pixels.
Region Digit(int digit, const DigitBox& box, double penWidth);

}  // namespace quillimer::draw
