/*
 * Encodes an Image as an uncompressed BMP file, either 24-bit colour or 8-bit with a palette built
 * from the image's own colours. The output is the 14-byte file header, then the 40-byte info
 * header, then any palette, then the pixel rows from the bottom row up. Each row is padded with
 * zeros to a multiple of four bytes.
 */
#include <algorithm>
#include <stdexcept>

#include "Encoders.h"

namespace quillimer::draw {

namespace {
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kPaletteEntries = 256;

// Little-endian, low byte first; Put32 writes its low half before its high half.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Only red, green and blue are compared, so two colours that differ in nothing else share one
// palette entry.
bool SameRgb(Colour a, Colour b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Entries follow the order in which colours first appear, scanning rows from the top. The list is
// padded with black to 256, so an 8-bit file always carries 1024 palette bytes.
std::vector<Colour> PaletteOf(const Image& image) {
  std::vector<Colour> palette;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const Colour c = image.At(x, y);
      if (std::none_of(palette.begin(), palette.end(), [&](Colour p) { return SameRgb(p, c); }))
        palette.push_back(c);
    }
  }
  if (palette.size() > kPaletteEntries) throw std::runtime_error("more than 256 colours in an 8-bit picture");
  palette.resize(kPaletteEntries, Colour::Hex(0));
  return palette;
}

// The colour is always found, because the palette was built from this same image; an index below
// 256 fits in a byte.
std::uint8_t PaletteIndex(const std::vector<Colour>& palette, Colour c) {
  const auto found = std::find_if(palette.begin(), palette.end(), [&](Colour p) { return SameRgb(p, c); });
  return static_cast<std::uint8_t>(found - palette.begin());
}
}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Image& image, int bitsPerPixel) {
  if (bitsPerPixel != 8 && bitsPerPixel != 24) throw std::invalid_argument("BMP depth must be 8 or 24");
  const auto width = static_cast<std::uint32_t>(image.Width());
  const auto height = static_cast<std::uint32_t>(image.Height());
  // The row size is rounded up to four bytes: width 15 at 24 bits is 45 bytes, which rounds to 48;
  // at 8 bits it is 15, which rounds to 16.
  const std::uint32_t rowBytes = (width * static_cast<std::uint32_t>(bitsPerPixel) / 8 + 3) / 4 * 4;
  const std::vector<Colour> palette = bitsPerPixel == 8 ? PaletteOf(image) : std::vector<Colour>{};
  const auto paletteBytes = static_cast<std::uint32_t>(palette.size() * 4);
  // The pixel offset is 54 at 24 bits and 54 + 1024 = 1078 at 8 bits.
  const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + paletteBytes;

  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, pixelOffset + rowBytes * height);
  Put32(out, 0);
  Put32(out, pixelOffset);

  Put32(out, kInfoHeaderSize);
  Put32(out, width);
  Put32(out, height);  // positive: bottom-up
  Put16(out, 1);       // planes
  Put16(out, static_cast<std::uint32_t>(bitsPerPixel));
  Put32(out, 0);  // BI_RGB, uncompressed
  Put32(out, rowBytes * height);
  // 3780 pixels per metre in each direction.
  Put32(out, 3780);  // 96 dots per inch
  Put32(out, 3780);
  // The colours-used field is 256 for 8 bits and 0 for 24 bits, where the palette is empty.
  Put32(out, static_cast<std::uint32_t>(palette.size()));
  Put32(out, 0);

  // Each palette entry is stored as blue, green, red and a zero byte.
  for (Colour c : palette) {
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    out.push_back(0);
  }
  for (int y = image.Height() - 1; y >= 0; --y) {
    const std::size_t rowStart = out.size();
    for (int x = 0; x < image.Width(); ++x) {
      const Colour c = image.At(x, y);
      if (bitsPerPixel == 8) {
        out.push_back(PaletteIndex(palette, c));
      } else {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
      }
    }
    out.resize(rowStart + rowBytes, 0);
  }
  return out;
}

}  // namespace quillimer::draw
