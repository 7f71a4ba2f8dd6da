#pragma once

#include "Shapes.h"

namespace quillimer::draw {

// The blue-violet ball with eight small spikes, lit from the upper left;
// radius is the ball's, the spikes reach about half as far again.
void PaintShadedMine(Image& image, Point centre, double radius);

}  // namespace quillimer::draw
