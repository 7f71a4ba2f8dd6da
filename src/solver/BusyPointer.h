#pragma once

namespace quillimer {

// The screen-wide busy indicator shown while a solver job runs.
class BusyPointer {
 public:
  virtual ~BusyPointer() = default;
  virtual void SetBusy(bool busy) = 0;
};

}  // namespace quillimer
