/*
 * Copies the same rectangle from picture to widget with smoothing off, so scaled pixels stay
 * blocky.
 */
#include "ui/PixelArt.h"

#include <QPainter>
#include <QWidget>

namespace quillimer {

void PaintPixelArt(QWidget& widget, const QImage& picture, const QRect& area) {
  QPainter painter(&widget);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(area, picture, area);
}

}  // namespace quillimer
