#pragma once

#include <vector>

#include "model/cField.h"

namespace quillimer {

// What the analyses read of a board: the cells' statuses, numbers and
// neighbours. During an automatic completion the statuses come from the
// watch's copy of them, a few hundred kilobytes that stay in the cache,
// rather than from the cells themselves, spread over megabytes on the
// largest board.
class BoardView {
 public:
  explicit BoardView(cField& field, const std::vector<int>* statuses = nullptr)
      : field_(field), statuses_(statuses) {}

  cField& Field() const { return field_; }
  const cCell& Cell(int index) const { return *field_.Cell(index); }
  int Status(int index) const { return statuses_ ? (*statuses_)[index] : field_.Cell(index)->Status(); }

 private:
  cField& field_;
  const std::vector<int>* statuses_;
};

}  // namespace quillimer
