#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "model/BoardSurface.h"
#include "solver/odds/MineOdds.h"
#include "ui/TileImages.h"

namespace quillimer {

class cField;

// The board surface on screen. The board paints its tiles into a retained
// image, which the widget shows whenever the window system asks; the widget
// hands every press, release, move and double click to the board.
//
// Keys play too: the arrows, Home/End and Page Up/Page Down move a focus
// cell, Space or Enter presses it and F flags it. The focus cell is framed on
// top of the tiles once a key has been used. Assistive technology sees the
// board as a table of its cells (BoardAccessible).
class BoardWidget : public QWidget, public BoardSurface {
  Q_OBJECT

 public:
  static constexpr int kTwipsPerPixel = 15;

  explicit BoardWidget(QWidget* parent = nullptr);

  // The board whose mouse handlers receive this widget's mouse events.
  void SetField(cField* field);
  // The last tile painted at each place, one image pixel to a tile pixel.
  // After a resize it keeps its size until the widget is painted on or shown.
  const QImage& Retained() const { return retained_; }

  // Drawn over the tiles, never into the retained image: the mine
  // probabilities (one entry per cell, or none) and a frame round the cell
  // of a hint (-1 for none).
  void SetOdds(std::vector<CellOdds> odds);
  const std::vector<CellOdds>& Odds() const { return odds_; }
  void SetHint(int index);
  int Hint() const { return hint_; }

  int Width() const override;
  int Height() const override;
  void SetWidth(int twips) override;
  void SetHeight(int twips) override;
  bool Enabled() const override;
  void SetEnabled(bool enabled) override;
  void PaintTile(int bitmapId, int leftTwips, int topTwips) override;

  // The board's shape as the widget shows it; 0 without a board.
  int Columns() const;
  int Rows() const;
  int CellCount() const { return Columns() * Rows(); }
  // Where a cell lies on the widget, and the cell at a point (-1 off the board).
  QRect CellRect(int index) const;
  int CellAt(QPoint at) const;
  // The tile number a cell shows (100..113).
  int TileShown(int index) const;
  // The cell that keys act on; the top-left one until keys move it.
  int FocusCell() const { return focus_; }
  // A key's or a screen reader's move on a cell: nothing while the board
  // takes no input, as for the mouse.
  void PressCell(int index);
  void FlagCell(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void ResizeRetained();
  void ShowDirty();
  void PaintAdditions(const QRect& area);
  void MoveFocus(int index);
  QRect FocusFrame() const;
  void FollowShape();
  void NoteTile(int tile, int leftTwips, int topTwips);

  cField* field_ = nullptr;
  QImage retained_;
  // Sized since the retained image last followed.
  bool resizePending_ = false;
  // Painted since the last update; shown when the event loop next runs.
  QRect dirty_;
  TileImages tiles_;
  int focus_ = 0;
  // A key has been used: from then on the focus cell is framed.
  bool showFocus_ = false;
  // The shape the focus cell and the tiles below were kept for.
  int columns_ = 0, rows_ = 0;
  // The tile last painted at each cell, less 100, so that only a cell whose
  // look changed is announced to assistive technology.
  std::vector<std::uint8_t> tilesShown_;
  std::vector<CellOdds> odds_;
  int hint_ = -1;
};

}  // namespace quillimer
