#pragma once

#include <QWidget>

#include "ui/TileImages.h"
#include "ui/WindowRules.h"

namespace quillimer {

// The face above the board: shows one face picture and reports clicks. With
// the keyboard focus, Space or Enter clicks it. It also keeps the outcome of
// the last game as a sentence for assistive technology (FaceAccessible).
class FaceButton : public QWidget {
  Q_OBJECT

 public:
  explicit FaceButton(QWidget* parent = nullptr);

  // Shows the face with this bitmap id at once.
  void ShowFace(int bitmapId);
  int FaceId() const { return faceId_; }
  // Starts a new game, as a click on the face does.
  void Click() { emit clicked(); }
  // How the last game ended, spoken by a screen reader when it changes;
  // empty while a game is ready or under way.
  const QString& Outcome() const { return outcome_; }
  void SetOutcome(const QString& outcome);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int faceId_ = 0;
  QString outcome_;
  TileImages faces_;
};

}  // namespace quillimer
