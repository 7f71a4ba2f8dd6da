#pragma once

namespace quillimer {

// The Sign of Update.
namespace UpdateSign {
constexpr int Pressed = 0;  // a mouse button went down on the board
constexpr int Changed = 1;  // the status or the counters changed
}  // namespace UpdateSign

// What a board tells its owner. Every handler does nothing by default, so a
// listener overrides only what it cares about.
class FieldListener {
 public:
  virtual ~FieldListener() = default;

  // The column count was assigned (also when the value was refused).
  virtual void ChangeXx() {}
  // The tile size was set and the surface resized.
  virtual void ChangeSize() {}
  // The surface was enabled or disabled.
  virtual void FieldEnable() {}
  // Sign 0: a mouse button went down on the board; 1: status or counters
  // changed. Whatever the handler writes back is ignored.
  virtual void Update(int& Sign) { (void)Sign; }
};

}  // namespace quillimer
