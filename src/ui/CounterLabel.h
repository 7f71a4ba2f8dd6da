#pragma once

#include <QLabel>

namespace quillimer {

// A counter above the board. Its text is the bare number, centred in its
// box; assistive technology hears it with what it counts, from a pattern such
// as "剩余雷数 %1". A text too wide for the box, such as five digits in the
// counters' font, is drawn smaller until it fits, rather than clipped at both
// ends.
class CounterLabel : public QLabel {
  Q_OBJECT

 public:
  CounterLabel(const QString& caption, QString spoken, QWidget* parent = nullptr);

  QString Spoken() const { return spoken_.arg(text()); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString spoken_;
};

}  // namespace quillimer
