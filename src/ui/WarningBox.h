#pragma once

#include <QString>

class QWidget;

namespace quillimer {

// Tells the player that a command failed, or asks what to do about it. The
// window shows a modal box over itself; tests put in one that records what it
// was told and answers for the player.
class WarningBox {
 public:
  virtual ~WarningBox() = default;
  virtual void Show(const QString& title, const QString& text) = 0;
  // A yes-or-no question; true for yes.
  virtual bool Ask(const QString& title, const QString& text) = 0;
};

class QtWarningBox : public WarningBox {
 public:
  explicit QtWarningBox(QWidget* parent) : parent_(parent) {}
  void Show(const QString& title, const QString& text) override;
  bool Ask(const QString& title, const QString& text) override;

 private:
  QWidget* parent_;
};

}  // namespace quillimer
