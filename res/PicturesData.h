#pragma once

#include <cstdint>
#include <span>

// The picture files as compiled in by cmake/EmbedPictures.cmake.
namespace quillimer::Pictures::Data {

struct Resource {
  int id;
  std::span<const std::uint8_t> bytes;
};

std::span<const Resource> Bitmaps();
std::span<const std::uint8_t> ProgramIcon();
std::span<const std::uint8_t> ProgramIconLarge();
std::span<const std::uint8_t> DialogIcon();

}  // namespace quillimer::Pictures::Data
