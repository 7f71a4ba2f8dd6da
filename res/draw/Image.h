#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace quillimer::draw {

struct Colour {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  // From #RRGGBB.
  static constexpr Colour Hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), alpha};
  }
  friend bool operator==(const Colour&, const Colour&) = default;
};

// Straight-alpha mix of two colours, t = 0 gives a, t = 1 gives b.
Colour Mix(Colour a, Colour b, double t);

// A picture being drawn: RGBA pixels, row 0 at the top.
class Image {
 public:
  Image(int width, int height, Colour fill = Colour::Hex(0, 0));

  int Width() const { return width_; }
  int Height() const { return height_; }
  Colour At(int x, int y) const { return pixels_[Index(x, y)]; }
  // Writes one pixel; coordinates outside the picture are ignored so that
  // shapes may run over the edge.
  void Set(int x, int y, Colour c);
  void FillRect(int x, int y, int w, int h, Colour c);
  // Lays c over the pixel with the given coverage (0..1).
  void Blend(int x, int y, Colour c, double coverage);
  void Draw(const Image& source, int x, int y);
  Image Scaled(int factor) const;

 private:
  int Index(int x, int y) const { return y * width_ + x; }

  int width_;
  int height_;
  std::vector<Colour> pixels_;
};

// A shape sampled at a point (pixel units, the pixel (0, 0) spans 0..1):
// the colour it lays there, alpha 0 where it is absent.
using Sampler = std::function<Colour(double x, double y)>;

// Paints a shape anti-aliased: each pixel takes the average of samples x samples
// points of the shape over its area.
void Paint(Image& image, const Sampler& shape, int samples = 8);

// Pixel art: each character of each row picks a colour from the key; '.' and
// characters not in the key leave the pixel alone.
struct Ink {
  char key;
  Colour colour;
};
void Stamp(Image& image, int x, int y, const std::vector<const char*>& rows, const std::vector<Ink>& inks);

}  // namespace quillimer::draw
