// The page's side of the web version: the surface, clock and busy pointer
// call into the page's script (Module.page), and the page calls the exported
// qm_ functions for the mouse, the menus and what to show.
#include <emscripten.h>

#include <string>

#include "model/BoardSurface.h"
#include "model/BoardText.h"
#include "model/ClockControl.h"
#include "solver/BusyPointer.h"
#include "model/Random.h"
#include "web/WebWindow.h"

namespace {

// The same 15 twips to a pixel as the window, so 450 twips of width reach the page as 30 pixels.
constexpr int kTwipsPerPixel = 15;

// clang-format off
EM_JS(void, js_paint_tile, (int id, int left, int top), { Module.page.paintTile(id, left, top); });
// Only integers cross to the page's script, so flags go as 0 or 1 and become booleans there.
EM_JS(void, js_resize, (int width, int height), { Module.page.resize(width, height); });
EM_JS(void, js_clock, (int on, int milliseconds), { Module.page.clock(on !== 0, milliseconds); });
EM_JS(void, js_busy, (int busy), { Module.page.busy(busy !== 0); });
// clang-format on

class PageSurface : public quillimer::BoardSurface {
 public:
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // The size is kept in twips, and every change sends both sides in pixels, so a width change
  // reports the height as it stood.
  void SetWidth(int twips) override {
    width_ = twips;
    js_resize(width_ / kTwipsPerPixel, height_ / kTwipsPerPixel);
  }
  void SetHeight(int twips) override {
    height_ = twips;
    js_resize(width_ / kTwipsPerPixel, height_ / kTwipsPerPixel);
  }
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  void PaintTile(int bitmapId, int leftTwips, int topTwips) override {
    js_paint_tile(bitmapId, leftTwips / kTwipsPerPixel, topTwips / kTwipsPerPixel);
  }

 private:
  int width_ = 0, height_ = 0;
  // Starts enabled, so the board takes the mouse before any game has ended.
  bool enabled_ = true;
};

class PageClock : public quillimer::ClockControl {
 public:
  bool Enabled() const override { return enabled_; }
  // The page hears the interval only here; SetInterval merely stores it for the next switch.
  void SetEnabled(bool enabled) override {
    enabled_ = enabled;
    js_clock(enabled ? 1 : 0, interval_);
  }
  void SetInterval(int milliseconds) override { interval_ = milliseconds; }

 private:
  bool enabled_ = false;
  // One second until SetInterval changes it.
  int interval_ = 1000;
};

class PageBusy : public quillimer::BusyPointer {
 public:
  void SetBusy(bool busy) override { js_busy(busy ? 1 : 0); }
};

// These objects live as long as the program, so the window may keep references to them.
PageSurface pageSurface;
PageClock pageClock;
PageBusy pageBusy;
// Stays null until qm_load; every other export uses it, so the page must call qm_load first.
quillimer::WebWindow* window = nullptr;
// One buffer shared by the exports that return text, so a returned pointer holds only until the
// next of those calls.
std::string text;

}  // namespace

extern "C" {

// A page given a seed (its tests) deals the same boards every time; else
// the clock seeds them.
EMSCRIPTEN_KEEPALIVE void qm_load(int seeded, unsigned seed) {
  // A second qm_load keeps the first window and its generator, so its seed is not used; only Load
  // runs again.
  if (window == nullptr) {
    window = new quillimer::WebWindow(pageSurface, pageClock, pageBusy, seeded ? seed : quillimer::ClockSeed());
  }
  window->Load();
}
EMSCRIPTEN_KEEPALIVE void qm_mouse_down(int button, double x, double y) {
  window->MouseDown(static_cast<std::int16_t>(button), x, y);
}
EMSCRIPTEN_KEEPALIVE void qm_mouse_up(int button, double x, double y) {
  window->MouseUp(static_cast<std::int16_t>(button), x, y);
}
EMSCRIPTEN_KEEPALIVE void qm_mouse_move(int buttons, double x, double y) {
  window->MouseMove(static_cast<std::int16_t>(buttons), x, y);
}
EMSCRIPTEN_KEEPALIVE void qm_paint() { window->Field().Pic_Paint(); }
EMSCRIPTEN_KEEPALIVE void qm_face_click() { window->FaceClick(); }
EMSCRIPTEN_KEEPALIVE void qm_game(int index) { window->mnuGame_Click(index); }
EMSCRIPTEN_KEEPALIVE void qm_custom(int x0, int y0, int m0) { window->Custom(x0, y0, m0); }
EMSCRIPTEN_KEEPALIVE void qm_view(int index) { window->mnuView_Click(index); }
EMSCRIPTEN_KEEPALIVE void qm_comp(int index) { window->mnuComp_Click(index); }
EMSCRIPTEN_KEEPALIVE void qm_edit(int index) { window->mnuEdit_Click(index); }
EMSCRIPTEN_KEEPALIVE void qm_tick() { window->Timer1_Timer(); }
// The page's path becomes a std::string; 1 means the map replaced the board, 0 that it was refused
// and nothing changed.
EMSCRIPTEN_KEEPALIVE int qm_load_map(const char* path) { return window->LoadMap(path) ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE const char* qm_map_bytes() {
  text = window->MapBytes();
  return text.c_str();
}
// Points into the window's caption, which changes only on the next successful load.
EMSCRIPTEN_KEEPALIVE const char* qm_caption() { return window->Caption().c_str(); }

EMSCRIPTEN_KEEPALIVE int qm_face() { return window->FaceId(); }
EMSCRIPTEN_KEEPALIVE int qm_mines() { return window->MineCount(); }
EMSCRIPTEN_KEEPALIVE int qm_seconds() { return window->Seconds(); }
EMSCRIPTEN_KEEPALIVE int qm_size_enabled(int size) { return window->SizeEnabled(size) ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int qm_size() { return window->Field().Size(); }
EMSCRIPTEN_KEEPALIVE int qm_view_mode() { return window->Field().View(); }
EMSCRIPTEN_KEEPALIVE int qm_level() { return window->CheckedLevel(); }
EMSCRIPTEN_KEEPALIVE int qm_comp_enabled() { return window->ComputeEnabled() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int qm_edit_on() { return window->Field().Edit() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int qm_columns() { return window->Field().Xx(); }
EMSCRIPTEN_KEEPALIVE int qm_rows() { return window->Field().Yy(); }
EMSCRIPTEN_KEEPALIVE int qm_mine_total() { return window->Field().MTot(); }
EMSCRIPTEN_KEEPALIVE int qm_status() { return window->Field().FldStatus(); }
// The board as the core sees it, one line per row (the tests compare the
// canvas with it).
EMSCRIPTEN_KEEPALIVE const char* qm_board_text() {
  // Cleared first, as the shared buffer may still hold the last map's bytes.
  text.clear();
  for (const std::string& row : quillimer::BoardRows(window->Field())) text += row + "\n";
  return text.c_str();
}
}
