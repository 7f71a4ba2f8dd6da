#include "ui/CounterLabel.h"

#include <utility>

#include "ui/Accessibility.h"

namespace quillimer {

CounterLabel::CounterLabel(const QString& caption, QString spoken, QWidget* parent)
    : QLabel(caption, parent), spoken_(std::move(spoken)) {
  InstallAccessibility();
}

}  // namespace quillimer
