#include "ui/FaceButton.h"

#include <QMouseEvent>

#include "Pictures.h"
#include "ui/Icons.h"

namespace quillimer {

FaceButton::FaceButton(QWidget* parent) : QLabel(parent) {}

void FaceButton::ShowFace(int bitmapId) {
  setPixmap(LoadPicture(Pictures::Bitmap(bitmapId)));
  faceId_ = bitmapId;
  repaint();
}

// A click is a release of the left button over the face.
void FaceButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  QLabel::mouseReleaseEvent(event);
}

}  // namespace quillimer
