/*
 * Gives the strip's face and counters their accessible names and actions. The face is a button
 * named for a new game, its description is the window's last outcome text and its one press action
 * clicks it. A counter reads as its spoken text.
 */
#include "ui/StripAccessible.h"

#include "ui/CounterLabel.h"
#include "ui/FaceButton.h"

namespace quillimer {

FaceAccessible::FaceAccessible(FaceButton* face) : QAccessibleWidget(face, QAccessible::Button) {}

QString FaceAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name: return "新游戏";
    // The window sets this on a won or lost game and clears it otherwise, so a change announces
    // how the game ended.
    case QAccessible::Description: return static_cast<const FaceButton*>(widget())->Outcome();
    default: return QAccessibleWidget::text(t);
  }
}

QStringList FaceAccessible::actionNames() const { return {pressAction()}; }

void FaceAccessible::doAction(const QString& actionName) {
  // Any other action name does nothing.
  if (actionName == pressAction()) static_cast<FaceButton*>(widget())->Click();
}

QStringList FaceAccessible::keyBindingsForAction(const QString& actionName) const {
  // The binding is reported for the press action alone; other names have none.
  return actionName == pressAction() ? QStringList{"F2"} : QStringList{};
}

CounterAccessible::CounterAccessible(CounterLabel* counter) : QAccessibleWidget(counter, QAccessible::StaticText) {}

QString CounterAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return static_cast<const CounterLabel*>(widget())->Spoken();
  return QAccessibleWidget::text(t);
}

}  // namespace quillimer
