/*
 * Holds RGBA pixels and two ways of putting colour on them: Set and Stamp overwrite a pixel
 * outright, while Blend composites over what is there. Paint drives Blend with a coverage found by
 * supersampling a Sampler, so every anti-aliased shape passes through it; Draw and Scaled copy
 * whole pictures.
 */
#include "Image.h"

#include <algorithm>
#include <cmath>

namespace quillimer::draw {

namespace {
// Rounds to the nearest integer and clamps to 0..255, so 127.5 becomes 128 and out-of-range mixes
// saturate.
std::uint8_t Channel(double v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
}  // namespace

Colour Mix(Colour a, Colour b, double t) {
  auto mix = [t](std::uint8_t u, std::uint8_t v) { return Channel(u + (v - u) * t); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

Image::Image(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

void Image::Set(int x, int y, Colour c) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[Index(x, y)] = c;
}

void Image::FillRect(int x, int y, int w, int h, Colour c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Set(i, j, c);
}

void Image::Blend(int x, int y, Colour c, double coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
  const Colour under = pixels_[Index(x, y)];
  // "Over" compositing with straight alpha.
  const double top = coverage * c.a / 255.0;
  // Example: white at coverage 0.5 over opaque black gives top 0.5, bottom 0.5 and alpha 1, so red
  // is (255 × 0.5 + 0) / 1, which rounds to 128.
  const double bottom = under.a / 255.0 * (1 - top);
  const double alpha = top + bottom;
  // Both layers are clear, so there is nothing to divide by and the pixel is left as it is.
  if (alpha <= 0) return;
  auto over = [&](std::uint8_t s, std::uint8_t d) { return Channel((s * top + d * bottom) / alpha); };
  pixels_[Index(x, y)] = {over(c.r, under.r), over(c.g, under.g), over(c.b, under.b), Channel(alpha * 255)};
}

void Image::Draw(const Image& source, int x, int y) {
  for (int j = 0; j < source.Height(); ++j)
    for (int i = 0; i < source.Width(); ++i) Blend(x + i, y + j, source.At(i, j), 1.0);
}

Image Image::Scaled(int factor) const {
  // Nearest neighbour: each source pixel becomes a factor × factor block.
  Image out(width_ * factor, height_ * factor);
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) out.Set(x, y, At(x / factor, y / factor));
  return out;
}

void Paint(Image& image, const Sampler& shape, int samples) {
  const double step = 1.0 / samples;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      // Premultiplied sums, so that a pixel half covered by a colour keeps
      // that colour at half strength.
      double r = 0, g = 0, b = 0, a = 0;
      for (int j = 0; j < samples; ++j) {
        for (int i = 0; i < samples; ++i) {
          const Colour c = shape(x + (i + 0.5) * step, y + (j + 0.5) * step);
          const double w = c.a / 255.0;
          r += c.r * w;
          g += c.g * w;
          b += c.b * w;
          a += w;
        }
      }
      // No sample hit the shape; skipping leaves the pixel untouched instead of dividing by zero.
      if (a <= 0) continue;
      const Colour average{Channel(r / a), Channel(g / a), Channel(b / a), 255};
      // Coverage is the mean sample alpha: on the default 8 × 8 grid, 32 opaque red samples and 32
      // clear ones give red at coverage 0.5.
      image.Blend(x, y, average, a / (samples * samples));
    }
  }
}

void Stamp(Image& image, int x, int y, const std::vector<const char*>& rows, const std::vector<Ink>& inks) {
  for (std::size_t j = 0; j < rows.size(); ++j) {
    for (int i = 0; rows[j][i] != '\0'; ++i) {
      // Every ink whose key matches writes in turn, so with duplicate keys the last one listed
      // wins.
      for (const Ink& ink : inks)
        if (ink.key == rows[j][i]) image.Set(x + i, y + static_cast<int>(j), ink.colour);
    }
  }
}

}  // namespace quillimer::draw
