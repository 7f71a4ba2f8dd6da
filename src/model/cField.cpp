#include "model/cField.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "model/BoardSurface.h"
#include "model/CellStatus.h"
#include "model/ClockControl.h"
#include "model/Error.h"
#include "model/FieldListener.h"

namespace quillimer {
namespace {

struct TileSize {
  int cDim;  // tile edge in twips
  int cAdd;  // bitmap id offset
};
constexpr std::array<TileSize, 4> kTileSizes{{{60, 0}, {120, 20}, {225, 40}, {465, 60}}};

}  // namespace

cField::cField(Random& random, GameClock clock) : Pool_(1), Cells_(1), random_(random), clock_(std::move(clock)) {}

int cField::TileEdge(int nSize) {
  if (nSize < 0 || nSize >= static_cast<int>(kTileSizes.size())) throw errors::Size();
  return kTileSizes[nSize].cDim;
}

void cField::SetXx(int nXx) {
  if (nXx >= kMinXx && nXx <= kMaxXx) Xx_ = nXx;
  if (listener_) listener_->ChangeXx();
}

void cField::SetYy(int nYy) {
  if (nYy >= kMinYy && nYy <= kMaxYy) Yy_ = nYy;
}

void cField::SetSize(int nSize) {
  // A refused size is not stored, so Size always agrees with cDim and cAdd.
  if (nSize < 0 || nSize >= static_cast<int>(kTileSizes.size())) throw errors::Size();
  Size_ = nSize;
  cDim_ = kTileSizes[nSize].cDim;
  cAdd_ = kTileSizes[nSize].cAdd;
  if (Pic) {
    if (Pic->Width() != Xx_ * cDim_) Pic->SetWidth(Xx_ * cDim_);
    if (Pic->Height() != Yy_ * cDim_) Pic->SetHeight(Yy_ * cDim_);
  }
  if (listener_) listener_->ChangeSize();
}

void cField::SetFldStatus(int nFldStatus) {
  FldStatus_ = nFldStatus;
  switch (nFldStatus) {
    case GameStatus::Ready:
      SwitchClock(false);
      EnableField(true);
      break;
    case GameStatus::Won:
    case GameStatus::Lost:
      SwitchClock(false);
      EnableField(Edit_);
      break;
    case GameStatus::Playing:
      // In edit mode, switching the clock off banks the time.
      if (!Edit_ && !clockOn_) StartTime_ = clock_.Reading();
      SwitchClock(!Edit_);
      EnableField(true);
      break;
    case GameStatus::Rebuilding:
      SwitchClock(false);
      EnableField(false);
      break;
    default:
      break;
  }
}

void cField::SetEdit(bool nEdit) {
  // Edit mode shows and changes the mines, so a board still waiting for
  // them gets them now, as a board without a layer had them from the start.
  if (nEdit && minesPending_) {
    waitingStart_ = -1;
    LayMinesAtRandom();
    CntM();
  }
  Edit_ = nEdit;
  View_ = nEdit ? DisplayMode::Mines : DisplayMode::Normal;
  SetFldStatus(FldStatus_);
}

// The time stands while the clock is off: at the end of a game, and in edit
// mode, whatever the window shows meanwhile.
float cField::Time() const { return clockOn_ ? clock_.Reading() - StartTime_ + BankedTime_ : BankedTime_; }

void cField::SetMTot(int nMTot) {
  if (nMTot < 0) throw errors::MTot();
  MTot_ = nMTot;
}

cCell* cField::CellOutside(int Index) const {
  if (Index < 0) throw errors::SubscriptOutOfRange();
  return nullptr;
}


void cField::SetCell(int Index, std::shared_ptr<cCell> nCell) {
  if (!InBoard(Index)) throw errors::Cell();
  Cells_[static_cast<std::size_t>(Index)] = nCell.get();
  Adopted_.push_back(std::move(nCell));
  freshDeal_ = false;
  census_ = StatusCensus{};
}

void cField::Setup(int nXx, int nYy, int nMTot, int nView, int nSize) {
  SwitchClock(false);
  if (Timer1) Timer1->SetInterval(1000);
  SetXx(nXx);
  SetYy(nYy);
  SetMTot(nMTot);
  SetView(nView);
  SetSize(nSize);
  Reset();
}

void cField::Reset() {
  SetFldStatus(GameStatus::Rebuilding);
  RaiseUpdate(UpdateSign::Changed);
  RedimCell();
  const int count = CellCount();
  for (int i = 0; i < count; ++i) {
    Cell(i)->Init(i, Xx_, false);
    SetNgh(i);
  }
  Candidates_.Fill(count);
  waitingStart_ = -1;
  // In edit mode the mines are shown and changed by hand: laid now.
  minesPending_ = mineLayer_ != nullptr && !Edit_;
  freshDeal_ = true;
  if (minesPending_) {
    // The counter shows what the board will hold, as a board that laid them now.
    MTot_ = std::min(MTot_, count);
  } else {
    LayMinesAtRandom();
  }
  CntM();
  Index0 = -1;
  Mouse = 0;
  LastMouse = 0;
  EnableField(true);
  Pic_Paint();
  SetFldStatus(GameStatus::Ready);
  RaiseUpdate(UpdateSign::Changed);
}

// More mines than cells: the board takes what fits and says so in MTot, so
// that the game stays winnable.
void cField::LayMinesAtRandom() {
  int laid = 0;
  while (laid < MTot_ && AddMine()) ++laid;
  MTot_ = laid;
  minesPending_ = false;
  CntNr();
}

void cField::RedimCell() {
  const auto count = static_cast<std::size_t>(Xx_ * Yy_);
  Pool_ = std::vector<cCell>(count);
  Cells_.assign(count, nullptr);
  Adopted_.clear();
  freshDeal_ = false;
  minesPending_ = false;
  waitingStart_ = -1;
  Candidates_.Clear(static_cast<int>(count));
  BankedTime_ = 0;
  census_ = StatusCensus{};
}

void cField::SetNgh(int Index) {
  cCell& cell = *Cell(Index);
  const int x = cell.X();
  const int y = cell.Y();
  const bool left = x - 1 >= 0;
  const bool right = Xx_ - 1 >= x + 1;
  const bool up = y - 1 >= 0;
  const bool down = Yy_ - 1 >= y + 1;
  if (left && up) cell.AddNgh(Index - Xx_ - 1);
  if (up) cell.AddNgh(Index - Xx_);
  if (right && up) cell.AddNgh(Index - Xx_ + 1);
  if (left) cell.AddNgh(Index - 1);
  if (right) cell.AddNgh(Index + 1);
  if (left && down) cell.AddNgh(Index + Xx_ - 1);
  if (down) cell.AddNgh(Index + Xx_);
  if (right && down) cell.AddNgh(Index + Xx_ + 1);
}

bool cField::AddMine() {
  if (Candidates_.Empty()) return false;
  const int n = Candidates_.Count() - 1;
  const double u = NextUniform(random_);
  const int r = static_cast<int>(u * (n + 0.99999999));
  const int c = Candidates_.TakeAt(r);
  Cell(c)->Init(c, Xx_, true);
  return true;
}

void cField::CntNr() {
  const int count = CellCount();
  // The mines read once into a row of bytes: the count below reads each
  // cell's mine up to eight times.
  std::vector<std::uint8_t> mined(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) mined[i] = Cell(i)->Mine() ? 1 : 0;
  for (int i = 0; i < count; ++i) {
    cCell& cell = *Cell(i);
    int around = 0;
    if (mined[i] == 0) {
      for (int j : cell.Ngh()) around += InBoard(j) ? mined[j] : Cell(j)->Mine();
    }
    cell.SetNr(around);
  }
}

void cField::CntO() {
  const int count = CellCount();
  std::vector<bool> free(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) free[i] = !Cell(i)->Mine();
  Candidates_.Assign(free);
}

void cField::CntM() {
  int flagged = census_.flagged;
  if (!census_.kept) {
    const int count = CellCount();
    for (int i = 0; i < count; ++i) flagged += Cell(i)->Status() == CellStatus::Flagged ? 1 : 0;
  }
  MCnt_ = MTot_ - flagged;
}

void cField::KeepCensus(bool on) {
  census_ = StatusCensus{};
  if (!on) return;
  const int count = CellCount();
  for (int i = 0; i < count; ++i) census_.Add(Cell(i)->Status(), 1);
  census_.kept = true;
}

void cField::EnableField(bool YN) {
  enabled_ = YN;
  if (Pic) Pic->SetEnabled(YN);
  if (listener_) listener_->FieldEnable();
}

void cField::Pic_Paint() {
  // Without a surface there is nothing to draw on.
  if (Pic == nullptr) return;
  const int count = CellCount();
  for (int i = 0; i < count; ++i) Cell(i)->UpdPic(*this);
}

void cField::RaiseUpdate(int Sign) {
  if (listener_) listener_->Update(Sign);
}

void cField::SwitchClock(bool on) {
  if (clockOn_ && !on) BankedTime_ = Time();
  clockOn_ = on;
  if (Timer1) Timer1->SetEnabled(on);
}

}  // namespace quillimer
