#pragma once

#include <QApplication>

#include "solver/BusyPointer.h"

namespace quillimer {

// The wait cursor over the whole application while a solver job runs.
class QtBusyPointer : public BusyPointer {
 public:
  void SetBusy(bool busy) override {
    if (busy) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
      QApplication::restoreOverrideCursor();
    }
  }
};

}  // namespace quillimer
