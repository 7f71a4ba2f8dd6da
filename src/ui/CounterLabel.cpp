/*
 * Draws the label's text at its own font when it fits the contents rectangle. Otherwise it paints
 * only the frame and draws the text centred, at a pixel size shrunk until it fits. The spoken
 * pattern is kept for accessibility, which is installed at construction.
 */
#include "ui/CounterLabel.h"

#include <QPainter>
#include <algorithm>
#include <utility>

#include "ui/Accessibility.h"

namespace quillimer {

CounterLabel::CounterLabel(const QString& caption, QString spoken, QWidget* parent)
    : QLabel(caption, parent), spoken_(std::move(spoken)) {
  InstallAccessibility();
}

void CounterLabel::paintEvent(QPaintEvent* event) {
  const QRect room = contentsRect();
  QFont fitted = font();
  const int wide = QFontMetrics(fitted).horizontalAdvance(text());
  if (wide <= room.width()) {
    QLabel::paintEvent(event);
    return;
  }
  QFrame::paintEvent(event);  // the border
  // A proportional first guess, e.g. a 20-pixel font, a 60-pixel room and a 100-pixel text give 20
  // × 60 / 100 = 12 pixels.
  fitted.setPixelSize(std::max(1, QFontInfo(font()).pixelSize() * room.width() / wide));
  // Trims one pixel at a time from the guess; it stops at 1 pixel even if the text is still too
  // wide.
  while (fitted.pixelSize() > 1 && QFontMetrics(fitted).horizontalAdvance(text()) > room.width()) {
    fitted.setPixelSize(fitted.pixelSize() - 1);
  }
  QPainter painter(this);
  painter.setFont(fitted);
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(room, Qt::AlignCenter, text());
}

}  // namespace quillimer
