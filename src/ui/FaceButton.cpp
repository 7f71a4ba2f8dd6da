#include "ui/FaceButton.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>

#include "ui/Accessibility.h"
#include "ui/PixelArt.h"

namespace quillimer {

// Reached by Tab, and the focus lands here when a finished game disables the
// board, so that a screen reader reads the outcome with the face.
FaceButton::FaceButton(QWidget* parent) : QWidget(parent) {
  InstallAccessibility();
  setFocusPolicy(Qt::TabFocus);
}

void FaceButton::SetOutcome(const QString& outcome) {
  if (outcome == outcome_) return;
  outcome_ = outcome;
  QAccessibleEvent event(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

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

void FaceButton::keyPressEvent(QKeyEvent* event) {
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  switch (plain ? event->key() : 0) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: Click(); break;
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

}  // namespace quillimer
