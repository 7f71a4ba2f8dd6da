#pragma once

#include <QLabel>

namespace quillimer {

// A counter above the board. Its text is the bare number; assistive
// technology hears it with what it counts, from a pattern such as
// "剩余雷数 %1".
class CounterLabel : public QLabel {
  Q_OBJECT

 public:
  CounterLabel(const QString& caption, QString spoken, QWidget* parent = nullptr);

  QString Spoken() const { return spoken_.arg(text()); }

 private:
  QString spoken_;
};

}  // namespace quillimer
