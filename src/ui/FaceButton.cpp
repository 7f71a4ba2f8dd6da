#include "ui/FaceButton.h"

#include <QMouseEvent>
#include <QPaintEvent>

#include "ui/PixelArt.h"

namespace quillimer {

FaceButton::FaceButton(QWidget* parent) : QWidget(parent) {}

void FaceButton::ShowFace(int bitmapId) {
  faceId_ = bitmapId;
  repaint();
}

void FaceButton::paintEvent(QPaintEvent* event) { PaintPixelArt(*this, faces_.Image(faceId_), event->rect()); }

// A click is a release of the left button over the face.
void FaceButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  QWidget::mouseReleaseEvent(event);
}

}  // namespace quillimer
