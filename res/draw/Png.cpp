/*
 * Builds a PNG by hand from an IHDR chunk, an IDAT chunk and an IEND chunk. The IDAT chunk holds
 * every row behind a filter byte of none, wrapped in zlib stored blocks. Each chunk passes through
 * PutChunk, which puts the length in front and the CRC-32 of type and data behind.
 */
#include <array>
#include <string_view>

#include "Encoders.h"

namespace quillimer::draw {

namespace {
// The most a stored deflate block can hold, since its length field is 16 bits.
constexpr std::size_t kMaxStoredBlock = 65535;

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  // The lookup table for the CRC-32 that PNG chunks carry, built once on the first call.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const std::vector<std::uint8_t>& data) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : data) {
    // Reducing modulo the prime 65521 at every byte keeps a and b below 65521, so the sums never
    // overflow 32 bits.
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void PutChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
  PutBig32(out, static_cast<std::uint32_t>(data.size()));
  // The CRC covers the type and the data but not the length, hence it starts here.
  const std::size_t typeStart = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  PutBig32(out, Crc32(out.data() + typeStart, out.size() - typeStart));
}

std::vector<std::uint8_t> ZlibStored(const std::vector<std::uint8_t>& raw) {
  // The zlib header: deflate with a 32 KB window, and check bits that make the two bytes a
  // multiple of 31.
  std::vector<std::uint8_t> out{0x78, 0x01};
  std::size_t pos = 0;
  // A do-while loop, so that an empty picture still yields one final block of zero length.
  do {
    const std::size_t length = std::min(kMaxStoredBlock, raw.size() - pos);
    const bool last = pos + length == raw.size();
    // Each block header holds the final-block bit, then LEN and its one's complement NLEN, both
    // little-endian.
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<std::uint8_t>(length));
    out.push_back(static_cast<std::uint8_t>(length >> 8));
    out.push_back(static_cast<std::uint8_t>(~length));
    out.push_back(static_cast<std::uint8_t>(~length >> 8));
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
               raw.begin() + static_cast<std::ptrdiff_t>(pos + length));
    pos += length;
  } while (pos < raw.size());
  PutBig32(out, Adler32(raw));
  return out;
}
}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

  std::vector<std::uint8_t> header;
  PutBig32(header, static_cast<std::uint32_t>(image.Width()));
  PutBig32(header, static_cast<std::uint32_t>(image.Height()));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
  PutChunk(out, "IHDR", header);

  std::vector<std::uint8_t> raw;
  for (int y = 0; y < image.Height(); ++y) {
    raw.push_back(0);  // filter: none
    for (int x = 0; x < image.Width(); ++x) {
      const Colour c = image.At(x, y);
      raw.insert(raw.end(), {c.r, c.g, c.b, c.a});
    }
  }
  PutChunk(out, "IDAT", ZlibStored(raw));
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace quillimer::draw
