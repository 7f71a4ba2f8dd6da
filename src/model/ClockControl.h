#pragma once

namespace quillimer {

// The owner's periodic clock. The board switches it on and off; the owner
// handles its ticks.
class ClockControl {
 public:
  virtual ~ClockControl() = default;

  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetInterval(int milliseconds) = 0;
};

}  // namespace quillimer
