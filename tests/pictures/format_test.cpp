/*
 * Checks the stored pictures at the level of their file format. Each tile id is a number from 100
 * to 113 plus its set's cAdd. Every tile id must decode as an uncompressed bitmap with a 40-byte
 * header and must be square at the set's edge. Below 15 px it must be 8-bit with a full palette,
 * and from 15 px up it must be 24-bit. The face ids, the ids just outside these ranges and the
 * three PNG icons are each checked for their own format.
 */
#include <gtest/gtest.h>

#include <string>

#include "ErrorMatchers.h"
#include "PictureFiles.h"

namespace {

using quillimer::Pictures::Bitmap;
using quillimer::Pictures::Exists;

TEST(PictureFormat, EveryTileIsABottomUpUncompressedBitmapOfItsSizeAndDepth) {
  for (const TileSet& set : kTileSets) {
    for (int number = 100; number <= 113; ++number) {
      // With cAdd 20 for the 8 px set, numbers 100..113 become ids 120..133, so every set fills
      // its own block of 14 ids.
      const int id = number + set.cAdd;
      SCOPED_TRACE("id " + std::to_string(id));
      ASSERT_TRUE(Exists(id));
      const BmpImage bmp = LoadBitmap(id);
      EXPECT_EQ(bmp.headerSize, 40u);
      EXPECT_EQ(bmp.compression, 0u);
      EXPECT_EQ(bmp.width, set.edge);
      EXPECT_EQ(bmp.height, set.edge);  // positive height: bottom-up
      EXPECT_EQ(bmp.bitsPerPixel, set.edge < 15 ? 8 : 24);
      EXPECT_EQ(bmp.paletteEntries, set.edge < 15 ? 256u : 0u);
    }
  }
}

TEST(PictureFormat, FacesAre21PixelTrueColourBitmapsOnTheirGround) {
  for (int id = 200; id <= 204; ++id) {
    SCOPED_TRACE("id " + std::to_string(id));
    ASSERT_TRUE(Exists(id));
    const BmpImage bmp = LoadBitmap(id);
    EXPECT_EQ(bmp.headerSize, 40u);
    EXPECT_EQ(bmp.compression, 0u);
    EXPECT_EQ(bmp.width, 21);
    EXPECT_EQ(bmp.height, 21);
    EXPECT_EQ(bmp.bitsPerPixel, 24);
    // All four corners must show the same colour, the ground the face is drawn on.
    for (auto [x, y] : {std::pair{0, 0}, {20, 0}, {0, 20}, {20, 20}}) EXPECT_EQ(bmp.At(x, y), 0xE0DFE3u);
  }
}

TEST(PictureFormat, FacesDifferFromEachOther) {
  for (int a = 200; a <= 204; ++a)
    for (int b = a + 1; b <= 204; ++b) EXPECT_NE(LoadBitmap(a).pixels, LoadBitmap(b).pixels) << a << " " << b;
}

TEST(PictureFormat, IdsOutsideTheTablesAreNotPictures) {
  // Each id lies one before the start or one past the end of a block: 99 and 114 around the 4 px
  // block, 119 and 134 around the 8 px block, up to 199 and 205 around the faces.
  for (int id : {99, 114, 119, 134, 139, 154, 159, 174, 199, 205, 0, -1}) {
    SCOPED_TRACE("id " + std::to_string(id));
    EXPECT_FALSE(Exists(id));
    EXPECT_CORE_ERROR(Bitmap(id), 326, "Resource with identifier '" + std::to_string(id) + "' not found");
  }
}

struct PngHeader {
  int width;
  int height;
  int colourType;
};

// After the 8-byte signature, the IHDR chunk holds its 4-byte length, the name at bytes 12 to 15,
// the big-endian width at 16 and height at 20, then the bit depth at 24 and the colour type at 25.
// The size check covers the signature plus the whole 25-byte chunk.
PngHeader ReadPngHeader(std::span<const std::uint8_t> file) {
  const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(file.size() > 33 && std::equal(std::begin(signature), std::end(signature), file.begin()));
  EXPECT_EQ(std::string(file.begin() + 12, file.begin() + 16), "IHDR");
  // Each byte is promoted to int before shifting, so the four bytes combine most significant
  // first.
  auto u32 = [&](std::size_t at) { return file[at] << 24 | file[at + 1] << 16 | file[at + 2] << 8 | file[at + 3]; };
  return {u32(16), u32(20), file[25]};
}

TEST(PictureFormat, IconsArePngImagesWithAnAlphaChannel) {
  constexpr int kRgba = 6;
  const struct {
    std::span<const std::uint8_t> file;
    int edge;
  } icons[] = {
      {quillimer::Pictures::ProgramIcon(), 32},
      {quillimer::Pictures::ProgramIconLarge(), 256},
      {quillimer::Pictures::DialogIcon(), 32},
  };
  for (const auto& icon : icons) {
    const PngHeader header = ReadPngHeader(icon.file);
    EXPECT_EQ(header.width, icon.edge);
    EXPECT_EQ(header.height, icon.edge);
    EXPECT_EQ(header.colourType, kRgba);
  }
}

}  // namespace
