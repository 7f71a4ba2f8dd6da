/*
 * Decodes each bitmap on its first request and caches it, so later calls return the same stored
 * image.
 */
#include "ui/TileImages.h"

#include "Pictures.h"

namespace quillimer {

const QImage& TileImages::Image(int bitmapId) {
  auto found = decoded_.find(bitmapId);
  if (found != decoded_.end()) return found->second;
  QImage image;
  // An unknown id is cached as a null image, so it too is looked up only once.
  if (Pictures::Exists(bitmapId)) {
    const auto bytes = Pictures::Bitmap(bitmapId);
    image = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP").convertToFormat(kFormat);
  }
  // References into an unordered_map stay valid as it grows, so callers may hold them.
  return decoded_.emplace(bitmapId, std::move(image)).first->second;
}

}  // namespace quillimer
