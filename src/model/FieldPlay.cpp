// Opening, the flood fill, chording and the end of a game.
#include <cstddef>
#include <vector>

#include "model/CellStatus.h"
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
    int index;
    std::size_t next;  // position in the cell's neighbour list
  };
  std::vector<Frame> pending{{Index, 0}};
  while (!pending.empty()) {
    Frame& top = pending.back();
    const std::vector<int>& ngh = Cell(top.index)->Ngh();
    if (top.next == ngh.size()) {
      pending.pop_back();
      continue;
    }
    const int j = ngh[top.next++];
    cCell& neighbour = *Cell(j);
    if (neighbour.Status() != CellStatus::Covered) continue;
    neighbour.Check(CheckAction::Uncover, *this);
    if (IsOpenedBlank(neighbour)) pending.push_back({j, 0});
  }
}

void cField::ChkWin() {
  bool exploded = false;
  bool covered = false;
  const int count = CellCount();
  for (int i = 0; i < count; ++i) {
    const int status = Cell(i)->Status();
    exploded = exploded || status == CellStatus::Exploded;
    covered = covered || status == CellStatus::Covered;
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
  RaiseUpdate(1);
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

}  // namespace quillimer
