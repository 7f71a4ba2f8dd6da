/*
 * Decodes pictures embedded in the program into pixmaps and builds the window, dialog and sibling
 * icons from them. The sibling icon is the program icon recoloured pixel by pixel.
 */
#include "ui/Icons.h"

#include <QImage>
#include <cmath>

#include "Pictures.h"

namespace quillimer {

QPixmap LoadPicture(std::span<const std::uint8_t> bytes) {
  QPixmap picture;
  // A failed decode leaves the pixmap null, and it is returned as is.
  picture.loadFromData(bytes.data(), static_cast<uint>(bytes.size()));
  return picture;
}

QIcon WindowIcon() {
  QIcon icon(ProgramIcon());
  icon.addPixmap(LoadPicture(Pictures::ProgramIconLarge()));
  return icon;
}

QPixmap ProgramIcon() { return LoadPicture(Pictures::ProgramIcon()); }

QIcon DialogIcon() { return QIcon(LoadPicture(Pictures::DialogIcon())); }

QPixmap TessaryIcon() {
  QImage image = ProgramIcon().toImage().convertToFormat(QImage::Format_ARGB32);
  const double cx = (image.width() - 1) / 2.0;
  const double cy = (image.height() - 1) / 2.0;
  // The tips are what lies beyond this share of the half edge.
  const double tipRadius = 0.62 * image.width() / 2.0;
  const QColor tipColours[] = {Qt::red, Qt::green, Qt::cyan, Qt::blue};  // up, right, down, left
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      const double dx = x - cx, dy = y - cy;
      if (pixel.alpha() == 0 || std::hypot(dx, dy) < tipRadius) continue;
      // Picks the side by the larger offset, with ties going up or down: 0 up, 1 right, 2 down, 3
      // left, matching tipColours.
      const int side = std::abs(dy) >= std::abs(dx) ? (dy < 0 ? 0 : 2) : (dx > 0 ? 1 : 3);
      QColor tip = tipColours[side];
      tip.setAlpha(pixel.alpha());
      image.setPixelColor(x, y, tip);
    }
  }
  // Clears a width/8 square at the centre, e.g. 4 × 4 pixels on a 32-pixel icon.
  const int hole = image.width() / 8;
  for (int y = 0; y < hole; ++y) {
    for (int x = 0; x < hole; ++x) {
      image.setPixelColor(image.width() / 2 - hole / 2 + x, image.height() / 2 - hole / 2 + y, Qt::transparent);
    }
  }
  return QPixmap::fromImage(image);
}

}  // namespace quillimer
