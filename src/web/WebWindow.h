#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/FieldListener.h"
#include "files/MineMapFile.h"
#include "model/cField.h"
#include "solver/cCompute.h"
#include "ui/WindowRules.h"

namespace quillimer {

class BoardSurface;
class BusyPointer;
class ClockControl;

// The web page's main window: the board, the solver and what the window keeps
// around them (face, counters, check marks, enabled items), without Qt. The
// page hands it a surface and a clock of its own, sends it the board's mouse
// events and the menu commands, and reads back what to show.
class WebWindow : public FieldListener {
 public:
  // Every board of the page draws its mines from one generator, seeded with seed.
  WebWindow(BoardSurface& surface, ClockControl& clock, BusyPointer& busy, std::uint32_t seed);

  // The start-up sequence: a 30 x 16 board of 15-pixel tiles, then Expert.
  void Load();

  // The board's mouse, in pixels of the surface. A disabled surface (a game
  // won or lost) takes nothing, as the window's surface does.
  void MouseDown(std::int16_t button, double x, double y);
  void MouseUp(std::int16_t button, double x, double y);
  void MouseMove(std::int16_t buttons, double x, double y);

  void FaceClick() { Field_->Reset(); }
  void mnuGame_Click(int Index);
  // The custom level's values as the dialog hands them back.
  void Custom(int x0, int y0, int m0);
  void mnuView_Click(int Index);
  void mnuComp_Click(int Index);
  void mnuEdit_Click(int Index);
  // The File menu: a map the page has put at path replaces the board (a
  // refused one changes nothing); the board's map as the file's bytes.
  bool LoadMap(const std::string& path);
  std::string MapBytes() { return WriteMineMap(*Field_); }
  // "Mines - " and the map's name once a map is loaded, else empty.
  const std::string& Caption() const { return caption_; }
  // The clock's tick: the seconds counter shows the board's time.
  void Timer1_Timer();

  // What the page shows.
  int FaceId() const { return face_; }
  int MineCount() const { return Field_->MCnt(); }
  int Seconds() const { return seconds_; }
  bool SizeEnabled(int size) const;
  int CheckedLevel() const { return checkedLevel_; }
  bool ComputeEnabled() const;
  cField& Field() { return *Field_; }

  void ChangeXx() override {}
  void ChangeSize() override;
  void Update(int& Sign) override;

 private:
  void AttachField();
  bool TakesMouse() const;

  BoardSurface& surface_;
  ClockControl& clock_;
  Random random_;
  std::unique_ptr<cField> Field_;
  cCompute Comp_;
  int face_ = Face::Smiling;
  int seconds_ = 0;
  int checkedLevel_ = -1;
  std::string caption_;
};

}  // namespace quillimer
