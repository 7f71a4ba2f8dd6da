#pragma once

#include <QAccessibleWidget>

namespace quillimer {

class CounterLabel;
class FaceButton;

// The face, as assistive technology sees it: the new-game button. Its
// description tells how the last game ended, which a screen reader speaks
// when it changes.
class FaceAccessible : public QAccessibleWidget {
 public:
  explicit FaceAccessible(FaceButton* face);

  QString text(QAccessible::Text t) const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;
};

// A counter: its number with what it counts.
class CounterAccessible : public QAccessibleWidget {
 public:
  explicit CounterAccessible(CounterLabel* counter);

  QString text(QAccessible::Text t) const override;
};

}  // namespace quillimer
