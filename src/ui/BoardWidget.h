#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "model/BoardSurface.h"
#include "ui/TileImages.h"

namespace quillimer {

class cField;

// The board surface on screen. The board paints its tiles into a retained
// image, which the widget shows whenever the window system asks; the widget
// hands every press, release, move and double click to the board.
class BoardWidget : public QWidget, public BoardSurface {
  Q_OBJECT

 public:
  static constexpr int kTwipsPerPixel = 15;

  explicit BoardWidget(QWidget* parent = nullptr);

  // The board whose mouse handlers receive this widget's mouse events.
  void SetField(cField* field) { field_ = field; }
  // The last tile painted at each place, one image pixel to a tile pixel.
  // After a resize it keeps its size until the widget is painted on or shown.
  const QImage& Retained() const { return retained_; }

  int Width() const override;
  int Height() const override;
  void SetWidth(int twips) override;
  void SetHeight(int twips) override;
  bool Enabled() const override;
  void SetEnabled(bool enabled) override;
  void PaintTile(int bitmapId, int leftTwips, int topTwips) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void ResizeRetained();
  void ShowDirty();

  cField* field_ = nullptr;
  QImage retained_;
  // Sized since the retained image last followed.
  bool resizePending_ = false;
  // Painted since the last update; shown when the event loop next runs.
  QRect dirty_;
  TileImages tiles_;
};

}  // namespace quillimer
