#pragma once

#include <cstdint>
#include <vector>

#include "Image.h"

namespace quillimer::draw {

// An uncompressed bottom-up BMP with the 40-byte information header: 24 bits
// per pixel, or 8 bits with a 256-entry palette made of the picture's own
// colours (at most 256). Alpha is dropped.
std::vector<std::uint8_t> EncodeBmp(const Image& image, int bitsPerPixel);

// An RGBA PNG; the zlib stream uses stored blocks only, which every reader
// takes and which needs no compressor.
std::vector<std::uint8_t> EncodePng(const Image& image);

}  // namespace quillimer::draw
