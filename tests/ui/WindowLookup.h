#pragma once

// The real window seen from a test: its controls and menu items by name, what
// the counters and the face show, and clicks on its board's cells.
#include <QAction>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <cstdint>

#include "model/cField.h"
#include "ui/BoardWidget.h"
#include "ui/FaceButton.h"
#include "ui/fMines9.h"

namespace quillimer::testing {

// The seed of the windows the tests build, so that their boards repeat.
constexpr std::uint32_t kSeed = 7;

template <class T>
T* Child(QObject* parent, const QString& name) {
  T* child = parent->findChild<T*>(name);
  if (child == nullptr) qFatal("no child %s", qPrintable(name));
  return child;
}

inline QAction* Item(fMines9& window, const QString& name) { return Child<QAction>(&window, name); }

// The names of every checked menu item, sorted.
inline QStringList Checked(fMines9& window) {
  QStringList names;
  for (QAction* item : window.findChildren<QAction*>()) {
    if (item->isChecked()) names << item->objectName();
  }
  names.sort();
  return names;
}

inline QString MinesShown(fMines9& window) { return Child<QLabel>(&window, "lblMines")->text(); }
inline QString TimeShown(fMines9& window) { return Child<QLabel>(&window, "lblTime")->text(); }
inline int FaceShown(fMines9& window) { return Child<FaceButton>(&window, "imgSmile")->FaceId(); }
inline BoardWidget* Board(fMines9& window) { return Child<BoardWidget>(&window, "Picture1"); }

// The middle of a cell on the board surface, in pixels.
inline QPoint Centre(fMines9& window, int index) {
  const int edge = window.Field().cDim() / BoardWidget::kTwipsPerPixel;
  const int columns = window.Field().Xx();
  return QPoint(index % columns, index / columns) * edge + QPoint(edge / 2, edge / 2);
}

inline void Click(fMines9& window, Qt::MouseButton button, int index) {
  QTest::mouseClick(Board(window), button, {}, Centre(window, index));
}

}  // namespace quillimer::testing
