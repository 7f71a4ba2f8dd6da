#include "ui/Accessibility.h"

#include <QAccessible>

#include "ui/BoardAccessible.h"
#include "ui/BoardWidget.h"
#include "ui/CounterLabel.h"
#include "ui/FaceButton.h"
#include "ui/StripAccessible.h"

namespace quillimer {
namespace {

// Qt asks with the class name of each class in the widget's lineage, the
// widget's own first; the widget classes carry Q_OBJECT so that their own
// name arrives here.
QAccessibleInterface* Factory(const QString& key, QObject* object) {
  if (key == QLatin1String(BoardWidget::staticMetaObject.className())) {
    return new BoardAccessible(static_cast<BoardWidget*>(object));
  }
  if (key == QLatin1String(FaceButton::staticMetaObject.className())) {
    return new FaceAccessible(static_cast<FaceButton*>(object));
  }
  if (key == QLatin1String(CounterLabel::staticMetaObject.className())) {
    return new CounterAccessible(static_cast<CounterLabel*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

}  // namespace quillimer
