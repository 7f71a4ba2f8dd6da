#pragma once

#include <QImage>
#include <unordered_map>

namespace quillimer {

// The tile and face pictures, decoded once per bitmap id into the board
// image's pixel format so that painting a tile is a plain copy of its rows.
class TileImages {
 public:
  static constexpr QImage::Format kFormat = QImage::Format_RGB32;

  // The picture for this id; a null image when the program has no such picture.
  const QImage& Image(int bitmapId);

 private:
  std::unordered_map<int, QImage> decoded_;
};

}  // namespace quillimer
