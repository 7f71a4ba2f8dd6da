/*
 * Runs the same board model as the desktop window, but without Qt: it hooks a cField to the page's
 * own surface and clock, turns the page's pixel coordinates into twips, and keeps the face,
 * seconds, caption and checked level as plain values that the page reads back after each call. The
 * page can send any integer, so the menu commands check their own index range and whether the item
 * is enabled. Board events come back through FieldListener: Update sets the face and the seconds,
 * and ChangeSize falls back to a tile size that suits the width. A loaded map replaces the field,
 * and it is attached before it starts.
 */
#include "web/WebWindow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "model/BoardSurface.h"
#include "files/FileDialog.h"
#include "files/cFile.h"
#include "model/ClockControl.h"
#include "ui/Levels.h"
#include "ui/MenuPlaces.h"

namespace quillimer {
namespace {

// The model works in twips, at 15 to a pixel, so 10 pixels of the page are 150 twips.
constexpr int kTwipsPerPixel = 15;

// The file dialog's answer when the page has picked the file already.
class GivenFile : public FileDialog {
 public:
  // Answers the load with the path the page already chose, whatever settings cFile asks with, so
  // cFile's own load runs unchanged.
  explicit GivenFile(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> Show(const FileDialogSettings&) override { return path_; }

 private:
  std::string path_;
};

// Kept as a float so fractional pixels survive: 12.5 pixels become 187.5 twips.
float ToTwips(double pixels) { return static_cast<float>(pixels * kTwipsPerPixel); }

}  // namespace

// Members start in their declared order, so random_ exists before Field_ is built on it.
WebWindow::WebWindow(BoardSurface& surface, ClockControl& clock, BusyPointer& busy, std::uint32_t seed)
    : surface_(surface), clock_(clock), random_(seed), Field_(std::make_unique<cField>(random_)) {
  AttachField();
  Comp_.SetBusyPointer(&busy);
}

void WebWindow::AttachField() {
  Field_->SetListener(this);
  Field_->Pic = &surface_;
  Field_->Timer1 = &clock_;
}

// The first Setup fixes the normal view and tile size 2, which mnuGame_Click then keeps by passing
// View() and Size() on to Expert.
void WebWindow::Load() {
  Field_->Setup(30, 16, 1, DisplayMode::Normal, 2);
  mnuGame_Click(kExpert.index);
}

bool WebWindow::TakesMouse() const { return surface_.Enabled(); }

void WebWindow::MouseDown(std::int16_t button, double x, double y) {
  if (TakesMouse()) Field_->Pic_Mousedown(button, 0, ToTwips(x), ToTwips(y));
}

void WebWindow::MouseUp(std::int16_t button, double x, double y) {
  if (TakesMouse()) Field_->Pic_MouseUp(button, 0, ToTwips(x), ToTwips(y));
}

void WebWindow::MouseMove(std::int16_t buttons, double x, double y) {
  if (TakesMouse()) Field_->Pic_MouseMove(buttons, 0, ToTwips(x), ToTwips(y));
}

void WebWindow::mnuGame_Click(int Index) {
  if (Index == GameItem::NewGame) {
    Field_->Reset();
    return;
  }
  // The custom index matches no level and ends here; the page sends the custom values through
  // Custom instead.
  const auto level = std::find_if(kLevels.begin(), kLevels.end(), [Index](const Level& l) { return l.index == Index; });
  if (level == kLevels.end()) return;
  Field_->Setup(level->columns, level->rows, level->mines, Field_->View(), Field_->Size());
  checkedLevel_ = Index;
}

// The dialog lets only digits through, so no negative count arrives here.
void WebWindow::Custom(int x0, int y0, int m0) {
  Field_->Setup(x0, y0, std::max(m0, 0), Field_->View(), Field_->Size());
  checkedLevel_ = GameItem::Custom;
}

void WebWindow::mnuView_Click(int Index) {
  // A size the board's width does not allow is ignored, as a disabled item would be.
  if (Index >= 0 && Index <= ViewItem::LastSize) {
    if (!SizeEnabled(Index)) return;
    Field_->SetSize(Index);
  } else if (Index >= ViewItem::FirstMode && Index <= ViewItem::FirstMode + DisplayMode::Mines) {
    Field_->SetView(Index - ViewItem::FirstMode);
  } else {
    return;
  }
  Field_->Pic_Paint();
}

void WebWindow::mnuComp_Click(int Index) {
  static constexpr std::array<int, 6> kJobs{Job::Simple, Job::Advanced, Job::ChordAll, -1, Job::AutoSimple,
                                            Job::AutoAdvanced};
  // Rejects an index outside the table, the separator's -1 slot, and any job while the surface is
  // disabled after a win or a loss.
  if (Index < 0 || Index >= static_cast<int>(kJobs.size()) || kJobs[Index] < 0 || !ComputeEnabled()) return;
  Comp_.Init(kJobs[Index], *Field_);
}

void WebWindow::mnuEdit_Click(int Index) {
  switch (Index) {
    case EditItem::EditMode:
      Field_->SetEdit(!Field_->Edit());
      Field_->Pic_Paint();
      break;
    case EditItem::Clear:
      // Clear and AddMine work only in edit mode, as the desktop menu disables them outside it.
      if (Field_->Edit()) Field_->ClearMines();
      break;
    case EditItem::AddMine:
      if (Field_->Edit()) Field_->AddRandomMine();
      break;
    default: break;
  }
}

// The page has already chosen the file; the rest is the window's load.
bool WebWindow::LoadMap(const std::string& path) {
  GivenFile given(path);
  std::unique_ptr<cField> loaded = cFile().LoadFld(given, random_);
  if (!loaded) return false;
  // The old field is held in old until the function returns, so it is destroyed only after the new
  // one is attached.
  const std::unique_ptr<cField> old = std::exchange(Field_, std::move(loaded));
  AttachField();
  seconds_ = 0;
  caption_ = "Mines - " + Field_->Tag;
  checkedLevel_ = GameItem::Custom;
  Field_->StartLoaded();
  return true;
}

// Rounds down, so a board time of 9.99 seconds shows 9.
void WebWindow::Timer1_Timer() { seconds_ = static_cast<int>(std::floor(Field_->Time())); }

bool WebWindow::SizeEnabled(int size) const { return SizeSuitsColumns(size, Field_->Xx()); }

bool WebWindow::ComputeEnabled() const { return surface_.Enabled(); }

// Falls back from a tile size that does not suit the board's width, going
// down one size at a time; setting the new size calls this again.
void WebWindow::ChangeSize() {
  int s = Field_->Size();
  while (!SizeEnabled(s)) s = (s + 3) % 4;
  // Setting the size calls this again, and then the size already suits, so no further change
  // follows.
  if (s != Field_->Size()) Field_->SetSize(s);
}

void WebWindow::Update(int& Sign) {
  // A pressed button only startles the face; the status and the seconds stay as they were.
  if (Sign == UpdateSign::Pressed) {
    face_ = Face::Startled;
    return;
  }
  switch (Field_->FldStatus()) {
    case GameStatus::Ready: face_ = Face::Smiling; break;
    case GameStatus::Playing:
      // Only Playing and Won refresh the seconds, so a lost game keeps the time it had when it
      // ended.
      Timer1_Timer();
      face_ = Face::Smiling;
      break;
    case GameStatus::Won:
      Timer1_Timer();
      face_ = Face::Won;
      break;
    case GameStatus::Lost: face_ = Face::Screaming; break;
    default:
      seconds_ = 0;
      face_ = Face::Staring;
      break;
  }
}

}  // namespace quillimer
