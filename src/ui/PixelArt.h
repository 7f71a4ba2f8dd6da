#pragma once

#include <QImage>
#include <QRect>

class QWidget;

namespace quillimer {

// Paints this area of the widget from the same area of a picture that covers
// the widget. The pictures are pixel art: on a high-density screen each of
// their pixels becomes a block of device pixels, never smoothed.
void PaintPixelArt(QWidget& widget, const QImage& picture, const QRect& area);

}  // namespace quillimer
