#pragma once

#include <QStringList>

#include "ui/WarningBox.h"

namespace quillimer::testing {

// Keeps what the window would have told the player in a message box, and
// answers its questions with answer.
class RecordingWarnings : public WarningBox {
 public:
  void Show(const QString& title, const QString& text) override { told << title + "|" + text; }
  bool Ask(const QString& title, const QString& text) override {
    told << title + "|" + text;
    return answer;
  }
  QStringList told;
  bool answer = true;
};

}  // namespace quillimer::testing
