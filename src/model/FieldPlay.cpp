// Opening, the flood fill, chording and the end of a game.
#include <vector>

#include "model/CellStatus.h"
#include "model/FieldListener.h"
#include "model/MineLayer.h"
#include "model/cField.h"

namespace quillimer {
namespace {

bool IsOpenedBlank(const cCell& cell) { return cell.Nr() == 0 && cell.Status() == CellStatus::Opened; }

}  // namespace

void cField::ChkCell(int Index) {
  cCell& cell = *Cell(Index);
  cell.Check(CheckAction::Uncover, *this);
  if (IsOpenedBlank(cell)) ChkAll(Index);
}

// Opening a blank cell opens its neighbours, and each blank one among them
// opens its own before the next neighbour is visited. The walk keeps that
// depth-first order with its own stack, so a board-wide empty region cannot
// exhaust the call stack.
void cField::ChkAll(int Index) {
  struct Frame {
    const int* next;  // the neighbours still to visit
    const int* end;
  };
  const auto frameOf = [this](int index) {
    const NeighbourList& ngh = Cell(index)->Ngh();
    return Frame{ngh.begin(), ngh.end()};
  };
  std::vector<Frame> pending{frameOf(Index)};
  while (!pending.empty()) {
    Frame& top = pending.back();
    if (top.next == top.end) {
      pending.pop_back();
      continue;
    }
    const int j = *top.next++;
    cCell& neighbour = *Cell(j);
    if (neighbour.Status() != CellStatus::Covered) continue;
    neighbour.Check(CheckAction::Uncover, *this);
    if (IsOpenedBlank(neighbour)) pending.push_back(frameOf(j));
  }
}

void cField::ChkWin() {
  bool exploded = census_.kept && census_.exploded > 0;
  bool covered = census_.kept && census_.covered > 0;
  const int count = CellCount();
  if (!census_.kept) {
    for (int i = 0; i < count; ++i) {
      const int status = Cell(i)->Status();
      exploded = exploded || status == CellStatus::Exploded;
      covered = covered || status == CellStatus::Covered;
    }
  }
  if (exploded) {
    SetFldStatus(GameStatus::Lost);
    // Show the mines and the wrong flags.
    for (int i = 0; i < count; ++i) {
      const cCell& cell = *Cell(i);
      if (cell.Status() == CellStatus::Covered || cell.Status() == CellStatus::Flagged) cell.UpdPic(*this);
    }
  } else if (MCnt_ == 0 && !covered) {
    SetFldStatus(GameStatus::Won);
  }
  RaiseUpdate(UpdateSign::Changed);
}

void cField::ToggleFlag(int Index) {
  cCell& cell = *Cell(Index);
  cell.Check(CheckAction::ToggleFlag, *this);
  if (cell.Status() == CellStatus::Covered) {
    ++MCnt_;
  } else if (cell.Status() == CellStatus::Flagged) {
    --MCnt_;
  }
}

void cField::Chord(int Index) {
  cCell& cell = *Cell(Index);
  if (cell.Status() != CellStatus::Opened) return;
  int flagged = 0;
  for (int j : cell.Ngh()) flagged += Cell(j)->Status() == CellStatus::Flagged ? 1 : 0;
  if (flagged == cell.Nr()) ChkAll(Index);
}

void cField::OpenMove(int Index) {
  if (Waiting()) return;
  if (minesPending_ && InBoard(Index) && Cell(Index)->Status() != CellStatus::Flagged) {
    // The first opening: the cell shows covered and the board rests until
    // the layer's answer opens it.
    waitingStart_ = Index;
    if (Cell(Index)->Status() == CellStatus::Pressed) TogglePressed(Index);
    if (mineLayer_ == nullptr) {
      // The layer was taken back since Reset.
      LayRandomMines();
      return;
    }
    EnableField(false);
    RaiseUpdate(UpdateSign::Changed);
    mineLayer_->LayMinesFor(*this, Index);
    return;
  }
  ChkCell(Index);
  EndMove();
}

void cField::LayMines(const std::vector<bool>& mines) {
  if (!Waiting() || mines.size() != static_cast<std::size_t>(CellCount())) return;
  int laid = 0;
  for (int i = 0; cCell* cell = Cell(i); ++i) {
    const bool mine = mines[static_cast<std::size_t>(i)];
    cell->SetMine(mine);
    laid += mine ? 1 : 0;
  }
  MTot_ = laid;
  minesPending_ = false;
  CntNr();
  CntO();
  OpenWaitingStart();
}

void cField::LayRandomMines() {
  if (!Waiting()) return;
  LayMinesAtRandom();
  OpenWaitingStart();
}

void cField::OpenWaitingStart() {
  const int start = waitingStart_;
  waitingStart_ = -1;
  CntM();
  // The numbers and mines views show what was just laid.
  if (View_ != DisplayMode::Normal) Pic_Paint();
  EnableField(true);
  OpenMove(start);
}

void cField::FlagMove(int Index) {
  if (Waiting()) return;
  ToggleFlag(Index);
  EndMove();
}

void cField::ChordMove(int Index) {
  if (Waiting()) return;
  Chord(Index);
  EndMove();
}

void cField::EndMove() {
  if (Waiting()) return;
  SetFldStatus(GameStatus::Playing);
  ChkWin();
}

}  // namespace quillimer
