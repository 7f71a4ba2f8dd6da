#pragma once

#include "Shapes.h"

namespace quillimer::draw {

// The smoothed digits 1 to 8: pen strokes along centre lines laid out in a box
// 4 units wide and 6 high, scaled to (width x height) with the box's top left
// at origin and drawn with a pen of penWidth pixels.
Region Digit(int digit, Point origin, double width, double height, double penWidth);

}  // namespace quillimer::draw
