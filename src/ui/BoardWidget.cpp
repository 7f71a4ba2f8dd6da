#include "ui/BoardWidget.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "model/CellStatus.h"
#include "model/cField.h"
#include "ui/Accessibility.h"
#include "ui/BoardAccessible.h"
#include "ui/OddsOverlay.h"
#include "ui/PixelArt.h"

namespace quillimer {
namespace {

constexpr int kTwips = BoardWidget::kTwipsPerPixel;
constexpr int kPixelBytes = sizeof(QRgb);
constexpr std::uint8_t kNoTile = 0xff;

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

// A ring one pixel wide along the inside of the rectangle; filled rather than
// stroked, so that it covers whole pixels at any screen scale.
void FillRing(QPainter& painter, const QRect& around, const QColor& colour) {
  painter.fillRect(QRect(around.left(), around.top(), around.width(), 1), colour);
  painter.fillRect(QRect(around.left(), around.bottom(), around.width(), 1), colour);
  painter.fillRect(QRect(around.left(), around.top(), 1, around.height()), colour);
  painter.fillRect(QRect(around.right(), around.top(), 1, around.height()), colour);
}

}  // namespace

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent) {
  InstallAccessibility();
  setFixedSize(0, 0);
  setFocusPolicy(Qt::StrongFocus);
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
  FollowShape();
}

void BoardWidget::SetHeight(int twips) {
  setFixedHeight(std::max(twips, 0) / kTwips);
  resizePending_ = true;
  FollowShape();
}

void BoardWidget::SetField(cField* field) {
  field_ = field;
  FollowShape();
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
  if (field_ != nullptr) NoteTile(bitmapId - field_->cAdd(), leftTwips, topTwips);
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
  PaintAdditions(event->rect());
  if (!showFocus_ || focus_ >= CellCount()) return;
  // Black around white, so that the frame shows on every tile: two pixels of
  // black from 15-pixel tiles up, and on the smallest tiles no white.
  QPainter painter(this);
  QRect ring = CellRect(focus_);
  const int edge = ring.width();
  for (int black = edge >= 15 ? 2 : 1; black > 0; --black, ring.adjust(1, 1, -1, -1)) FillRing(painter, ring, Qt::black);
  if (edge >= 8) FillRing(painter, ring, Qt::white);
}

// What the player turned on, over the tiles: mine probabilities and the hint.
void BoardWidget::PaintAdditions(const QRect& area) {
  if (field_ == nullptr || (odds_.empty() && hint_ < 0)) return;
  QPainter painter(this);
  if (!odds_.empty()) PaintOdds(painter, *field_, odds_, area);
  if (hint_ >= 0 && hint_ < field_->CellCount() && field_->CellCount() == field_->Xx() * field_->Yy()) {
    const int tile = field_->cDim() / kTwips;
    const int columns = field_->Xx();
    const QRect cell(hint_ % columns * tile, hint_ / columns * tile, tile, tile);
    // Two pixels where the tile has room for them.
    const int pen = tile >= 8 ? std::max(2, tile / 8) : 1;
    painter.setPen(QPen(QColor(0, 90, 255), pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(cell).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0));
  }
}

void BoardWidget::SetOdds(std::vector<CellOdds> odds) {
  if (odds.empty() && odds_.empty()) return;
  odds_ = std::move(odds);
  update();
}

void BoardWidget::SetHint(int index) {
  if (index == hint_) return;
  hint_ = index;
  update();
}

int BoardWidget::Columns() const { return field_ != nullptr ? field_->Xx() : 0; }
int BoardWidget::Rows() const { return field_ != nullptr ? field_->Yy() : 0; }

QRect BoardWidget::CellRect(int index) const {
  const int columns = Columns();
  if (columns == 0 || index < 0) return {};
  const int edge = field_->cDim() / kTwips;
  return {index % columns * edge, index / columns * edge, edge, edge};
}

int BoardWidget::CellAt(QPoint at) const {
  if (field_ == nullptr || field_->cDim() == 0 || !rect().contains(at)) return -1;
  const int edge = field_->cDim() / kTwips;
  const int index = at.y() / edge * Columns() + at.x() / edge;
  return index < CellCount() ? index : -1;
}

int BoardWidget::TileShown(int index) const {
  if (field_ == nullptr || index < 0 || index >= field_->CellCount()) return Tile::Covered;
  return field_->Cell(index)->TileNumber(*field_);
}

void BoardWidget::PressCell(int index) {
  if (field_ != nullptr && isEnabled()) field_->PressCell(index);
}

void BoardWidget::FlagCell(int index) {
  if (field_ != nullptr && isEnabled()) field_->FlagCell(index);
}

// A new shape puts the focus cell back at the top-left and tells assistive
// technology that the table is a new one.
void BoardWidget::FollowShape() {
  if (Columns() == columns_ && Rows() == rows_) return;
  columns_ = Columns();
  rows_ = Rows();
  focus_ = 0;
  tilesShown_.clear();
  BoardAccessible::ShapeChanged(this);
}

// A cell whose tile changed is announced; a repaint of the same tile is not.
void BoardWidget::NoteTile(int tile, int leftTwips, int topTwips) {
  const int edge = field_->cDim();
  if (edge == 0 || leftTwips < 0 || topTwips < 0) return;
  const int index = topTwips / edge * field_->Xx() + leftTwips / edge;
  if (index >= field_->CellCount()) return;
  if (tilesShown_.size() != static_cast<std::size_t>(field_->CellCount())) {
    tilesShown_.assign(static_cast<std::size_t>(field_->CellCount()), kNoTile);
  }
  std::uint8_t& shown = tilesShown_[static_cast<std::size_t>(index)];
  const auto now = static_cast<std::uint8_t>(tile - Tile::Blank);
  if (shown == now) return;
  const bool announce = shown != kNoTile;
  shown = now;
  if (announce && QAccessible::isActive()) BoardAccessible::CellChanged(this, index);
}

QRect BoardWidget::FocusFrame() const { return showFocus_ ? CellRect(focus_) : QRect(); }

void BoardWidget::MoveFocus(int index) {
  update(FocusFrame());
  showFocus_ = true;
  update(CellRect(index));
  if (index == focus_) return;
  focus_ = index;
  BoardAccessible::FocusMoved(this, index);
}

// Keys with Ctrl, Alt or Meta belong to the menus.
void BoardWidget::keyPressEvent(QKeyEvent* event) {
  const int columns = Columns();
  if (columns == 0 || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
    QWidget::keyPressEvent(event);
    return;
  }
  const int column = focus_ % columns, row = focus_ / columns;
  const int lastColumn = columns - 1, lastRow = Rows() - 1;
  const auto at = [columns](int c, int r) { return r * columns + c; };
  switch (event->key()) {
    case Qt::Key_Left: MoveFocus(at(std::max(column - 1, 0), row)); break;
    case Qt::Key_Right: MoveFocus(at(std::min(column + 1, lastColumn), row)); break;
    case Qt::Key_Up: MoveFocus(at(column, std::max(row - 1, 0))); break;
    case Qt::Key_Down: MoveFocus(at(column, std::min(row + 1, lastRow))); break;
    case Qt::Key_Home: MoveFocus(at(0, row)); break;
    case Qt::Key_End: MoveFocus(at(lastColumn, row)); break;
    case Qt::Key_PageUp: MoveFocus(at(column, 0)); break;
    case Qt::Key_PageDown: MoveFocus(at(column, lastRow)); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      MoveFocus(focus_);
      PressCell(focus_);
      break;
    case Qt::Key_F:
      MoveFocus(focus_);
      FlagCell(focus_);
      break;
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

// A screen reader hears the focus cell after the board itself.
void BoardWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  QMetaObject::invokeMethod(
      this, [this] { if (hasFocus()) BoardAccessible::FocusMoved(this, focus_); }, Qt::QueuedConnection);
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
