#pragma once

#include <QImage>

#include "Pictures.h"

namespace quillimer::testing {

// A tile or face as its bitmap file draws it, decoded apart from the window's
// own code.
inline QImage BitmapPicture(int bitmapId) {
  const auto bytes = Pictures::Bitmap(bitmapId);
  return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP").convertToFormat(QImage::Format_RGB32);
}

}  // namespace quillimer::testing
