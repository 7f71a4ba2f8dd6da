/*
 * Shapes are Region closures that capture their parameters by value and answer whether a point
 * lies inside. Union and Minus combine them. Fill wraps a shape in Solid and hands it to Paint,
 * which anti-aliases it.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillimer::draw {

namespace {
double SegmentDistance(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  // Projects p onto the segment and clamps it to the ends; a segment of zero length measures from
  // a. Example: p (1, 1), a (0, 0) and b (2, 0) give t 0.5 and distance 1.
  double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}
}  // namespace

Region Disc(Point centre, double radius) { return Ellipse(centre, radius, radius); }

Region Ellipse(Point centre, double rx, double ry) {
  return [=](double x, double y) {
    const double u = (x - centre.x) / rx, v = (y - centre.y) / ry;
    return u * u + v * v <= 1;
  };
}

Region Stroke(std::vector<Point> points, double width) {
  return [points = std::move(points), half = width / 2](double x, double y) {
    // One point makes a round dot, and with no points the loop never runs and the region is empty.
    // Measuring the distance to each segment gives round caps and joins.
    if (points.size() == 1) return SegmentDistance({x, y}, points[0], points[0]) <= half;
    for (std::size_t i = 1; i < points.size(); ++i)
      if (SegmentDistance({x, y}, points[i - 1], points[i]) <= half) return true;
    return false;
  };
}

Region Polygon(std::vector<Point> corners) {
  return [corners = std::move(corners)](double x, double y) {
    // Even-odd crossing count.
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      const Point a = corners[i], b = corners[j];
      // An edge is tested only if it straddles y, so a horizontal edge, whose a.y equals b.y,
      // never reaches the division.
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
  };
}

Region Rect(double left, double top, double right, double bottom) {
  // Half-open: Rect(5, 3, 10, 4) takes pixel columns 5 to 9 of row 3.
  return [=](double x, double y) { return x >= left && x < right && y >= top && y < bottom; };
}

Region RoundRect(double left, double top, double right, double bottom, double radius) {
  return [=](double x, double y) {
    if (x < left || x >= right || y < top || y >= bottom) return false;
    // Clamping to the rectangle shrunk by radius finds the nearest core point; in the straight
    // parts the distance is zero.
    const double cx = std::clamp(x, left + radius, right - radius);
    const double cy = std::clamp(y, top + radius, bottom - radius);
    return std::hypot(x - cx, y - cy) <= radius;
  };
}

Region Union(std::vector<Region> parts) {
  return [parts = std::move(parts)](double x, double y) {
    return std::any_of(parts.begin(), parts.end(), [&](const Region& r) { return r(x, y); });
  };
}

Region Minus(Region shape, Region hole) {
  return [=](double x, double y) { return shape(x, y) && !hole(x, y); };
}

std::vector<Point> Arc(Point centre, double rx, double ry, double from, double to, int steps) {
  std::vector<Point> points;
  for (int i = 0; i <= steps; ++i) {
    // Makes steps + 1 points, both ends included: 0 to 90 degrees in 2 steps gives 0, 45 and 90.
    const double angle = (from + (to - from) * i / steps) * std::numbers::pi / 180;
    points.push_back({centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle)});
  }
  return points;
}

Sampler Solid(Region shape, Colour colour) {
  return [shape = std::move(shape), colour](double x, double y) {
    return shape(x, y) ? colour : Colour::Hex(0, 0);
  };
}

void Fill(Image& image, const Region& shape, Colour colour) { Paint(image, Solid(shape, colour)); }

}  // namespace quillimer::draw
