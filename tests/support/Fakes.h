/*
 * Test doubles for the board's surface, its clock control and its listener. Each keeps what it was
 * told in public fields, which tests read back after driving the board.
 */
#pragma once

#include <string>
#include <vector>

#include "model/BoardSurface.h"
#include "model/ClockControl.h"
#include "model/FieldListener.h"

namespace quillimer::testing {

// A surface that remembers every tile painted on it.
class RecordingSurface : public BoardSurface {
 public:
  struct Paint {
    int bitmapId, left, top;
    // Defaulted equality lets tests compare whole paint lists at once.
    bool operator==(const Paint&) const = default;
  };

  int Width() const override { return width; }
  int Height() const override { return height; }
  // Each dimension set counts once, so resizing both width and height adds 2 to resizes.
  void SetWidth(int twips) override { width = twips; ++resizes; }
  void SetHeight(int twips) override { height = twips; ++resizes; }
  bool Enabled() const override { return enabled; }
  void SetEnabled(bool on) override { enabled = on; }
  void PaintTile(int bitmapId, int left, int top) override { paints.push_back({bitmapId, left, top}); }

  int width = 0, height = 0, resizes = 0;
  bool enabled = false;
  std::vector<Paint> paints;
};

// Keeps only the enabled flag and the last interval set; nothing ever ticks.
class FakeClockControl : public ClockControl {
 public:
  bool Enabled() const override { return enabled; }
  void SetEnabled(bool on) override { enabled = on; }
  void SetInterval(int milliseconds) override { interval = milliseconds; }

  bool enabled = false;
  int interval = 0;
};

// Records the board's events as words: "ChangeXx", "ChangeSize",
// "FieldEnable", "Update0", "Update1".
class RecordingListener : public FieldListener {
 public:
  void ChangeXx() override { events.push_back("ChangeXx"); }
  void ChangeSize() override { events.push_back("ChangeSize"); }
  void FieldEnable() override { events.push_back("FieldEnable"); }
  // The word records Sign as it was received, before the overwrite below.
  void Update(int& Sign) override {
    events.push_back("Update" + std::to_string(Sign));
    Sign = 42;  // the board must not care
  }

  std::vector<std::string> events;
};

}  // namespace quillimer::testing
