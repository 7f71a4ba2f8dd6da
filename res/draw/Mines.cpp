#include "Mines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillimer::draw {

namespace {
constexpr Colour kShadow = Colour::Hex(0x140C4A);
constexpr Colour kBody = Colour::Hex(0x4B3BC4);
constexpr Colour kLight = Colour::Hex(0x9C8CFF);
constexpr Colour kGloss = Colour::Hex(0xFFFFFF);
constexpr Colour kSpike = Colour::Hex(0x302490);

// Phong shading of a sphere seen from the front.
Colour BallColour(double nx, double ny) {
  const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
  const double lx = -0.55, ly = -0.6, lz = 0.58;  // towards the upper left
  const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
  // Reflection of the light about the normal, seen along z.
  const double reflected = std::max(0.0, 2 * diffuse * nz - lz);
  const double gloss = std::pow(reflected, 24);
  const Colour lit = diffuse < 0.5 ? Mix(kShadow, kBody, diffuse * 2) : Mix(kBody, kLight, (diffuse - 0.5) * 2);
  return Mix(lit, kGloss, std::min(1.0, gloss));
}

Region Spike(Point centre, double angle, double from, double to, double halfWidth) {
  const double c = std::cos(angle), s = std::sin(angle);
  return Polygon({{centre.x + c * from - s * halfWidth, centre.y + s * from + c * halfWidth},
                  {centre.x + c * to, centre.y + s * to},
                  {centre.x + c * from + s * halfWidth, centre.y + s * from - c * halfWidth}});
}
}  // namespace

void PaintShadedMine(Image& image, Point centre, double radius) {
  std::vector<Region> spikes;
  for (int i = 0; i < 8; ++i) {
    const double angle = i * std::numbers::pi / 4;
    const double reach = radius * (i % 2 == 0 ? 1.55 : 1.38);
    spikes.push_back(Spike(centre, angle, radius * 0.8, reach, radius * 0.34));
  }
  Fill(image, Union(spikes), kSpike);
  Paint(image, [=](double x, double y) {
    const double nx = (x - centre.x) / radius, ny = (y - centre.y) / radius;
    if (nx * nx + ny * ny > 1) return Colour::Hex(0, 0);
    return BallColour(nx, ny);
  });
}

}  // namespace quillimer::draw
