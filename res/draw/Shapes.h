#pragma once

#include <functional>
#include <vector>

#include "Image.h"

namespace quillimer::draw {

struct Point {
  double x;
  double y;
};

// Whether a point lies inside a shape (pixel units).
using Region = std::function<bool(double x, double y)>;

Region Disc(Point centre, double radius);
Region Ellipse(Point centre, double rx, double ry);
// A pen of the given width drawn along the points.
Region Stroke(std::vector<Point> points, double width);
Region Polygon(std::vector<Point> corners);
Region Rect(double left, double top, double right, double bottom);
Region RoundRect(double left, double top, double right, double bottom, double radius);
Region Union(std::vector<Region> parts);
Region Minus(Region shape, Region hole);

// Points along an elliptic arc, angles in degrees, 0 pointing right and 90 down.
std::vector<Point> Arc(Point centre, double rx, double ry, double from, double to, int steps = 24);

Sampler Solid(Region shape, Colour colour);

// Fills a region with one colour, anti-aliased.
void Fill(Image& image, const Region& shape, Colour colour);

}  // namespace quillimer::draw
