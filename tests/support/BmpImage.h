/*
 * Turns a BMP file's bytes into row-major 0xRRGGBB pixels for tests to compare. Decode reads
 * little-endian header fields at fixed offsets and rejects files whose stated size or padded rows
 * disagree with the byte count. It then reads each pixel either straight from its row (24-bit) or
 * through the palette (8-bit), and At indexes the result.
 */
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

// Just enough of a BMP reader to check our own pictures: uncompressed 8-bit
// (palette) and 24-bit files with the 40-byte header. Pixels come back as
// 0xRRGGBB, row 0 at the top.
struct BmpImage {
  int width = 0;
  int height = 0;  // as stored: positive means bottom-up
  int bitsPerPixel = 0;
  std::uint32_t headerSize = 0;
  std::uint32_t compression = 0;
  std::uint32_t paletteEntries = 0;
  std::vector<std::uint32_t> pixels;

  // No bounds check: x must be below width and y below the row count.
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

  static BmpImage Decode(std::span<const std::uint8_t> file) {
    // Little-endian reads; each byte is promoted to int before the shift.
    auto u16 = [&](std::size_t at) { return static_cast<std::uint32_t>(file[at] | file[at + 1] << 8); };
    auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    if (file.size() < 54 || file[0] != 'B' || file[1] != 'M') throw std::runtime_error("not a BMP");
    BmpImage bmp;
    const std::uint32_t pixelOffset = u32(10);
    bmp.headerSize = u32(14);
    bmp.width = static_cast<int>(u32(18));
    bmp.height = static_cast<int>(u32(22));
    bmp.bitsPerPixel = static_cast<int>(u16(28));
    bmp.compression = u32(30);
    bmp.paletteEntries = u32(46);
    const int rows = bmp.height < 0 ? -bmp.height : bmp.height;
    // Rows are padded to a multiple of four bytes: width 10 at 24 bits is 30 bytes, padded to 32;
    // at 8 bits, 10 bytes padded to 12.
    const std::size_t rowBytes = (static_cast<std::size_t>(bmp.width * bmp.bitsPerPixel) / 8 + 3) / 4 * 4;
    if (u32(2) != file.size() || pixelOffset + rowBytes * static_cast<std::size_t>(rows) != file.size())
      throw std::runtime_error("BMP sizes do not add up");
    const std::size_t paletteStart = 14 + bmp.headerSize;
    for (int y = 0; y < rows; ++y) {
      // A positive height stores rows bottom-up, so output row 0 reads the last stored row.
      const std::size_t row = pixelOffset + rowBytes * static_cast<std::size_t>(bmp.height > 0 ? rows - 1 - y : y);
      for (int x = 0; x < bmp.width; ++x) {
        std::size_t at = row + static_cast<std::size_t>(x * 3);
        // For 8-bit files the row byte indexes 4-byte palette entries, which are read in the same
        // blue, green, red order as a 24-bit pixel.
        if (bmp.bitsPerPixel == 8) at = paletteStart + 4u * file[row + static_cast<std::size_t>(x)];
        bmp.pixels.push_back(static_cast<std::uint32_t>(file[at + 2] << 16 | file[at + 1] << 8 | file[at]));
      }
    }
    return bmp;
  }
};
