/*
 * Paints mine probabilities over a board. Each covered or flagged cell in the repaint area gets a
 * tinted fill from OddsColour, then, by tile size, a ring, a cross or a percentage. The tile's
 * pixel size comes from the field's dimension in twips. Painting is skipped when the figures and
 * the board disagree in size.
 */
#include "ui/OddsOverlay.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "model/CellStatus.h"
#include "model/cField.h"

namespace quillimer {
namespace {

// Twips per pixel: cDim divided by this gives the tile's size in pixels.
constexpr int kTwips = 15;
constexpr int kAlpha = 120;

// The figure as a whole percentage, 1 to 99 unless certain.
QString Percent(const CellOdds& odds) {
  // Rounding first and clamping after keeps an uncertain cell from reading 0 or 100, e.g. 0.004
  // shows 1 and 0.996 shows 99.
  const int percent = std::clamp(static_cast<int>(std::lround(odds.mine * 100)), 1, 99);
  return QString::number(percent);
}

}  // namespace

QColor OddsColour(const CellOdds& odds) {
  switch (odds.kind) {
    // Apart from the scale, so that at 4 pixels, without marks, certainty
    // still shows.
    case CellOdds::Kind::Safe: return QColor(0, 150, 255, 160);
    case CellOdds::Kind::Mine: return QColor(110, 0, 150, 160);
    case CellOdds::Kind::Unknown: return QColor(90, 90, 90, kAlpha);
    default: break;
  }
  // Green (0) to yellow (0.5) to red (1).
  const double p = std::clamp(odds.mine, 0.0, 1.0);
  // E.g. p = 0.25 gives red 128 and green 200, while p = 0.75 gives red 255 and green 100.
  const int red = static_cast<int>(std::lround(255 * std::min(1.0, 2 * p)));
  const int green = static_cast<int>(std::lround(200 * std::min(1.0, 2 * (1 - p))));
  return QColor(red, green, 0, kAlpha);
}

void PaintOdds(QPainter& painter, cField& field, const std::vector<CellOdds>& odds, const QRect& area) {
  const int tile = field.cDim() / kTwips;
  const int columns = field.Xx();
  // The window may repaint while the board is rebuilt (the face button
  // paints at once), when the figures and the cells belong to other sizes.
  const int cells = field.CellCount();
  if (tile <= 0 || columns <= 0 || cells != columns * field.Yy() || odds.size() != static_cast<std::size_t>(cells)) {
    return;
  }
  // Converts the pixel area to the inclusive range of cells it touches, clamped to the board.
  const int x0 = std::max(0, area.left() / tile), x1 = std::min(columns - 1, area.right() / tile);
  const int y0 = std::max(0, area.top() / tile), y1 = std::min(field.Yy() - 1, area.bottom() / tile);
  const bool withText = tile >= 15;
  if (withText) {
    QFont font = painter.font();
    font.setPixelSize(tile >= 31 ? 12 : 8);
    painter.setFont(font);
  }
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const int index = y * columns + x;
      const int status = field.Cell(index)->Status();
      // Only covered and flagged cells get a figure; an entry of kind Uncovered is skipped as
      // well.
      if (status != CellStatus::Covered && status != CellStatus::Flagged) continue;
      const CellOdds& o = odds[static_cast<std::size_t>(index)];
      if (o.kind == CellOdds::Kind::Uncovered) continue;
      const QRect cell(x * tile, y * tile, tile, tile);
      painter.fillRect(cell, OddsColour(o));
      // Below 8 pixels only the fill is drawn.
      if (tile < 8) continue;
      const int inset = std::max(1, tile / 5);
      const QRect mark = cell.adjusted(inset, inset, -inset, -inset);
      if (o.kind == CellOdds::Kind::Safe) {
        painter.setPen(QPen(QColor(0, 70, 160), std::max(1, tile / 10)));
        painter.drawEllipse(mark);
      } else if (o.kind == CellOdds::Kind::Mine) {
        painter.setPen(QPen(QColor(70, 0, 100), std::max(1, tile / 10)));
        painter.drawLine(mark.topLeft(), mark.bottomRight());
        painter.drawLine(mark.topRight(), mark.bottomLeft());
      } else if (withText) {
        painter.setPen(Qt::black);
        painter.drawText(cell, Qt::AlignCenter, o.kind == CellOdds::Kind::Unknown ? QString("?") : Percent(o));
      }
    }
  }
}

}  // namespace quillimer
