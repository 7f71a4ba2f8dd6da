#include "Mines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Palette.h"

namespace quillimer::draw {

namespace {
constexpr Colour kShadow = Colour::Hex(0x140C4A);
constexpr Colour kBody = Colour::Hex(0x4B3BC4);
constexpr Colour kLight = Colour::Hex(0x9C8CFF);
constexpr Colour kGloss = Colour::Hex(0xFFFFFF);
constexpr Colour kSpikeLit = Colour::Hex(0x5646C8);
constexpr Colour kSpikeShaded = Colour::Hex(0x1C125E);
// Towards the light, the upper left; z points at the viewer.
constexpr double kLightX = -0.55, kLightY = -0.6, kLightZ = 0.58;

// Phong shading of a sphere seen from the front.
Colour BallColour(double nx, double ny) {
  const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
  const double diffuse = std::max(0.0, nx * kLightX + ny * kLightY + nz * kLightZ);
  // Reflection of the light about the normal, seen along z.
  const double reflected = std::max(0.0, 2 * diffuse * nz - kLightZ);
  const double gloss = std::pow(reflected, 24);
  const Colour lit = diffuse < 0.5 ? Mix(kShadow, kBody, diffuse * 2) : Mix(kBody, kLight, (diffuse - 0.5) * 2);
  return Mix(lit, kGloss, std::min(1.0, gloss));
}

// A cone seen from the side: its flank turned to the light is lit, the other
// one falls into shade.
Sampler Spike(Point centre, double angle, double from, double to, double halfWidth) {
  const double c = std::cos(angle), s = std::sin(angle);
  const Region cone = Polygon({{centre.x + c * from - s * halfWidth, centre.y + s * from + c * halfWidth},
                               {centre.x + c * to, centre.y + s * to},
                               {centre.x + c * from + s * halfWidth, centre.y + s * from - c * halfWidth}});
  // How much the flank on the side of (-s, c) faces the light.
  const double facing = -s * kLightX + c * kLightY;
  return [=](double x, double y) {
    if (!cone(x, y)) return kTransparent;
    const double side = -s * (x - centre.x) + c * (y - centre.y) >= 0 ? 1 : -1;
    return Mix(kSpikeShaded, kSpikeLit, 0.5 + 0.5 * side * facing);
  };
}
}  // namespace

void PaintShadedMine(Image& image, Point centre, double radius) {
  for (int i = 0; i < 8; ++i) {
    const double angle = i * std::numbers::pi / 4;
    const double reach = radius * (i % 2 == 0 ? 1.55 : 1.38);
    Paint(image, Spike(centre, angle, radius * 0.8, reach, radius * 0.34));
  }
  Paint(image, [=](double x, double y) {
    const double nx = (x - centre.x) / radius, ny = (y - centre.y) / radius;
    if (nx * nx + ny * ny > 1) return kTransparent;
    return BallColour(nx, ny);
  });
}

}  // namespace quillimer::draw
