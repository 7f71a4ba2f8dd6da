#pragma once

#include <string>

#include "model/cField.h"
#include "solver/ActionList.h"

namespace quillimer::testing {

// An action list drawn over the board, a line per row: 'o' open, 'f' flag,
// '-' nothing.
inline std::string Marks(const ActionList& list, cField& field) {
  std::string text;
  for (int i = 0; i < field.CellCount(); ++i) {
    const int action = list.At(i);
    text += action == Action::Open ? 'o' : action == Action::Flag ? 'f' : '-';
    if ((i + 1) % field.Xx() == 0) text += '\n';
  }
  return text;
}

}  // namespace quillimer::testing
