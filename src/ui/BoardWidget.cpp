#include "ui/BoardWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "model/cField.h"
#include "ui/PixelArt.h"

namespace quillimer {
namespace {

constexpr int kTwips = BoardWidget::kTwipsPerPixel;
constexpr int kPixelBytes = sizeof(QRgb);

// The board's code for a Qt button; 0 for buttons the board does not know.
std::int16_t ButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return Button::Left;
    case Qt::RightButton: return Button::Right;
    case Qt::MiddleButton: return Button::Middle;
    default: return 0;
  }
}

std::int16_t ButtonsCode(Qt::MouseButtons buttons) {
  std::int16_t code = 0;
  for (auto button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    if (buttons.testFlag(button)) code = static_cast<std::int16_t>(code | ButtonCode(button));
  }
  return code;
}

// Shift 1, Ctrl 2, Alt 4, as the board's handlers take them.
std::int16_t ShiftCode(Qt::KeyboardModifiers modifiers) {
  std::int16_t code = 0;
  if (modifiers.testFlag(Qt::ShiftModifier)) code |= 1;
  if (modifiers.testFlag(Qt::ControlModifier)) code |= 2;
  if (modifiers.testFlag(Qt::AltModifier)) code |= 4;
  return code;
}

float ToTwips(qreal pixels) { return static_cast<float>(pixels * kTwips); }

// Copies in fixed steps of four pixels, which compile to plain moves: the C
// library's copy of a tile row of a few bytes took most of a full repaint.
void CopyRow(const QRgb* from, QRgb* to, int count) {
  int x = 0;
  for (; x + 4 <= count; x += 4) std::memcpy(to + x, from + x, 4 * sizeof(QRgb));
  for (; x < count; ++x) to[x] = from[x];
}

}  // namespace

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent) {
  setFixedSize(0, 0);
  // The retained image covers the whole widget: nothing below it needs drawing.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A right click is a move on the board, never a request for a menu.
  setContextMenuPolicy(Qt::PreventContextMenu);
}

int BoardWidget::Width() const { return width() * kTwips; }
int BoardWidget::Height() const { return height() * kTwips; }

// The retained image follows when it is next painted on or shown: a board
// passes through sizes it never paints at, such as the largest level at
// 15-pixel tiles before the window falls back to 4-pixel ones.
void BoardWidget::SetWidth(int twips) {
  setFixedWidth(std::max(twips, 0) / kTwips);
  resizePending_ = true;
}

void BoardWidget::SetHeight(int twips) {
  setFixedHeight(std::max(twips, 0) / kTwips);
  resizePending_ = true;
}

// The surface's own flag, whatever the window around it says.
bool BoardWidget::Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
void BoardWidget::SetEnabled(bool enabled) { setEnabled(enabled); }

// Keeps what was painted where it still fits; the board repaints after a resize.
void BoardWidget::ResizeRetained() {
  resizePending_ = false;
  const QSize size(minimumWidth(), minimumHeight());
  if (retained_.size() == size) return;
  QImage resized(size, TileImages::kFormat);
  resized.fill(palette().color(QPalette::Window));
  if (!retained_.isNull()) {
    QPainter painter(&resized);
    painter.drawImage(0, 0, retained_);
  }
  retained_ = std::move(resized);
}

// A plain copy of the tile's rows, clipped to the image, and one update for
// all the tiles painted in a row: a full repaint of the largest board paints
// tens of thousands of tiles, and an update per tile would cost more than the
// painting.
void BoardWidget::PaintTile(int bitmapId, int leftTwips, int topTwips) {
  if (resizePending_) ResizeRetained();
  const QImage& tile = tiles_.Image(bitmapId);
  const QRect place = QRect(QPoint(leftTwips / kTwips, topTwips / kTwips), tile.size()) & retained_.rect();
  if (place.isEmpty()) return;
  const qsizetype fromStride = tile.bytesPerLine();
  const qsizetype toStride = retained_.bytesPerLine();
  const uchar* from = tile.constBits() + (place.top() - topTwips / kTwips) * fromStride +
                      (place.left() - leftTwips / kTwips) * kPixelBytes;
  uchar* to = retained_.bits() + place.top() * toStride + place.left() * kPixelBytes;
  for (int row = 0; row < place.height(); ++row, from += fromStride, to += toStride) {
    CopyRow(reinterpret_cast<const QRgb*>(from), reinterpret_cast<QRgb*>(to), place.width());
  }
  if (dirty_.isEmpty()) QMetaObject::invokeMethod(this, &BoardWidget::ShowDirty, Qt::QueuedConnection);
  dirty_ |= place;
}

void BoardWidget::ShowDirty() {
  update(dirty_);
  dirty_ = QRect();
}

void BoardWidget::paintEvent(QPaintEvent* event) {
  if (resizePending_) ResizeRetained();
  PaintPixelArt(*this, retained_, event->rect());
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
  const std::int16_t button = ButtonCode(event->button());
  if (field_ == nullptr || button == 0) return;
  const QPointF at = event->position();
  field_->Pic_Mousedown(button, ShiftCode(event->modifiers()), ToTwips(at.x()), ToTwips(at.y()));
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
  const std::int16_t button = ButtonCode(event->button());
  if (field_ == nullptr || button == 0) return;
  const QPointF at = event->position();
  field_->Pic_MouseUp(button, ShiftCode(event->modifiers()), ToTwips(at.x()), ToTwips(at.y()));
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
  if (field_ == nullptr) return;
  const QPointF at = event->position();
  field_->Pic_MouseMove(ButtonsCode(event->buttons()), ShiftCode(event->modifiers()), ToTwips(at.x()),
                        ToTwips(at.y()));
}

// The second press of a double click: the board counts the button again
// itself, so the release that follows stays balanced.
void BoardWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (field_ == nullptr || ButtonCode(event->button()) == 0) return;
  field_->Pic_DblClick();
}

}  // namespace quillimer
