#pragma once

// A board drawn in text (BoardBuilder) on a shown board widget at 15-pixel
// tiles, for the tests of keys and of what assistive technology reads.
#include <QTest>
#include <memory>

#include "BoardBuilder.h"
#include "model/cField.h"
#include "ui/BoardWidget.h"

namespace quillimer::testing {

struct ShownBoard {
  explicit ShownBoard(const std::vector<std::string_view>& rows) : field(BuildBoard(rows)) {
    field->Pic = &widget;
    widget.SetField(field.get());
    field->SetSize(2);
    field->Pic_Paint();
    widget.show();
  }
  void Keys(const QList<Qt::Key>& keys, Qt::KeyboardModifiers modifiers = {}) {
    for (Qt::Key key : keys) QTest::keyClick(&widget, key, modifiers);
  }
  QString Rows() const { return QString::fromStdString(Picture(*field)); }

  BoardWidget widget;
  std::unique_ptr<cField> field;
};

}  // namespace quillimer::testing
