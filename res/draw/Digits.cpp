#include "Digits.h"

namespace quillimer::draw {

namespace {
using Strokes = std::vector<std::vector<Point>>;

// Chamfered strokes in the style of seven-segment digits, so that the
// horizontal and vertical runs stay sharp at small sizes.
const Strokes kGlyphs[9] = {
    {},
    {{{0.6, 1.2}, {2, 0}, {2, 6}}, {{0.4, 6}, {3.6, 6}}},
    {{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {0, 6}, {4, 6}}},
    {{{0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {1, 3}}, {{3, 3}, {4, 4}, {4, 5}, {3, 6}, {0, 6}}},
    {{{0, 0}, {0, 3}, {4, 3}}, {{3, 0}, {3, 6}}},
    {{{4, 0}, {0, 0}, {0, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {0, 6}}},
    {{{4, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {0, 3}}},
    {{{0, 0}, {4, 0}, {4, 1}, {1.6, 6}}},
    {{{1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {1, 3}, {0, 2}, {0, 1}, {1, 0}},
     {{1, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 4}, {1, 3}}},
};
}  // namespace

Region Digit(int digit, const DigitBox& box, double penWidth) {
  // Glyphs are laid out 4 units wide and 6 high with the middle row at 3.
  auto place = [&box](Point p) -> Point {
    const double y = p.y <= 3 ? box.top + (box.middle - box.top) * p.y / 3
                              : box.middle + (box.bottom - box.middle) * (p.y - 3) / 3;
    return {box.left + (box.right - box.left) * p.x / 4, y};
  };
  std::vector<Region> strokes;
  for (const auto& glyphStroke : kGlyphs[digit]) {
    std::vector<Point> points;
    for (Point p : glyphStroke) points.push_back(place(p));
    strokes.push_back(Stroke(points, penWidth));
  }
  return Union(strokes);
}

}  // namespace quillimer::draw
