#pragma once

#include "model/CellStatus.h"

namespace quillimer {

// How many cells are covered, flagged and exploded: what the mine counter and
// the end-of-game test need, kept up to date change by change.
struct StatusCensus {
  bool kept = false;
  int covered = 0, flagged = 0, exploded = 0;

  void Add(int status, int n) {
    if (status == CellStatus::Covered) covered += n;
    if (status == CellStatus::Flagged) flagged += n;
    if (status == CellStatus::Exploded) exploded += n;
  }
  void Change(int before, int after) {
    Add(before, -1);
    Add(after, 1);
  }
};

}  // namespace quillimer
