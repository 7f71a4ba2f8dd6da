#include "solver/BoardWatch.h"

#include <algorithm>

#include "model/CellStatus.h"
#include "model/cField.h"

namespace quillimer {
namespace {

// The simple analysis of a cell reads its neighbours. A pair's first cell
// reads its neighbours, their neighbours (the partners) and the partners'
// neighbours: three steps away.
constexpr int kSimpleReach = 1;
constexpr int kAdvancedReach = 3;

}  // namespace

BoardWatch::BoardWatch(cField& field)
    : field_(field), simpleDue_(field.CellCount()), advancedDue_(field.CellCount()), live_(field.CellCount()) {
  const int count = field.CellCount();
  status_.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    status_[i] = field.Cell(i)->Status();
    sum_ += status_[i];
  }
}

// A flood fill opens cells only next to a blank cell it has just opened, so
// walking out from the marked cells through the changed blank cells finds
// every change without reading the whole board.
void BoardWatch::PassDone(const std::vector<ActionList::CellAction>& marks) {
  std::vector<int> pending;
  const auto take = [&](int index) {
    const int now = field_.Cell(index)->Status();
    if (now == status_[index]) return;
    sum_ += now - status_[index];
    status_[index] = now;
    if (now == CellStatus::Opened) live_.Insert(index);
    pending.push_back(index);
  };
  for (const auto& mark : marks) take(mark.first);
  while (!pending.empty()) {
    const int index = pending.back();
    pending.pop_back();
    Changed(index);
    const cCell& cell = *field_.Cell(index);
    if (cell.Status() == CellStatus::Opened && cell.Nr() == 0) {
      for (int j : cell.Ngh()) take(j);
    }
  }
}

void BoardWatch::Changed(int index) {
  const int xx = field_.Xx();
  const int yy = field_.CellCount() / xx;
  const int x = index % xx;
  const int y = index / xx;
  const auto stir = [&](CellSet& due, int reach) {
    const int left = std::max(0, x - reach);
    const int right = std::min(xx - 1, x + reach);
    for (int row = std::max(0, y - reach); row <= std::min(yy - 1, y + reach); ++row) {
      due.InsertRange(row * xx + left, row * xx + right, live_);
    }
  };
  stir(simpleDue_, kSimpleReach);
  stir(advancedDue_, kAdvancedReach);
}

}  // namespace quillimer
