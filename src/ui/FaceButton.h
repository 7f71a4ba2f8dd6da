#pragma once

#include <QWidget>

#include "ui/TileImages.h"
#include "ui/WindowRules.h"

namespace quillimer {

// The face above the board: shows one face picture and reports clicks.
class FaceButton : public QWidget {
  Q_OBJECT

 public:
  explicit FaceButton(QWidget* parent = nullptr);

  // Shows the face with this bitmap id at once.
  void ShowFace(int bitmapId);
  int FaceId() const { return faceId_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int faceId_ = 0;
  TileImages faces_;
};

}  // namespace quillimer
