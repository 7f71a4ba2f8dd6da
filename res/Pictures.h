#pragma once

#include <cstdint>
#include <span>

// The pictures the program carries inside itself: the tile and face bitmaps by
// their numeric ids (whole .bmp files) and the icons (PNG files).
namespace quillimer::Pictures {

// Whether id is a tile (100..113, 120..133, 140..153, 160..173) or a face
// (200..204).
bool Exists(int id);
// The whole .bmp file of a tile or face; any other id throws
// quillimer::Error 326 "Resource with identifier 'ID' not found".
std::span<const std::uint8_t> Bitmap(int id);
// 32 x 32, with transparency.
std::span<const std::uint8_t> ProgramIcon();
// 256 x 256, for the window and the desktop entry.
std::span<const std::uint8_t> ProgramIconLarge();
// 32 x 32 two-colour mine of the dialogs, with transparency.
std::span<const std::uint8_t> DialogIcon();

}  // namespace quillimer::Pictures
