#include "solver/cCompute.h"

#include "model/CellStatus.h"
#include "model/cField.h"
#include "solver/BoardView.h"
#include "solver/BoardWatch.h"
#include "solver/BusyPointer.h"

namespace quillimer {
namespace {

// Shows the busy pointer and holds the board for the length of one job, and
// gives both back however the job ends. A job changes statuses only through
// the board's moves, so the board may keep its census meanwhile.
class JobScope {
 public:
  JobScope(cCompute& solver, BusyPointer* busy, cField& field) : solver_(solver), busy_(busy) {
    solver_.SetField(&field);
    if (busy_) busy_->SetBusy(true);
    field.KeepCensus(true);
  }
  ~JobScope() {
    solver_.Field()->KeepCensus(false);
    if (busy_) busy_->SetBusy(false);
    solver_.SetField(nullptr);
  }
  JobScope(const JobScope&) = delete;
  JobScope& operator=(const JobScope&) = delete;

 private:
  cCompute& solver_;
  BusyPointer* busy_;
};

}  // namespace

cCompute::cCompute(Clock clock) : clock_(std::move(clock)) {}

cCompute::~cCompute() = default;

void cCompute::SetReportHandler(ReportHandler handler) { report_ = std::move(handler); }

void cCompute::SetBusyPointer(BusyPointer* pointer) { busy_ = pointer; }

void cCompute::Init(int nAlg, cField& nField) {
  JobScope scope(*this, busy_, nField);
  RunJob(nAlg);
}

void cCompute::RunJob(int nAlg) {
  switch (nAlg) {
    case Job::ChordAll: ChkAllCells(); break;
    case Job::Simple: ApplyComp(Mode::Simple); break;
    case Job::Advanced: ApplyComp(Mode::Advanced); break;
    case Job::AutoSimple: AutoSimple(); break;
    case Job::AutoAdvanced: AutoAdvanced(); break;
    default: break;
  }
}

// A number whose flags already make it up opens its other covered
// neighbours; one whose covered and flagged neighbours just make it up flags
// the covered ones. Pressed cells count as neither, and where two numbers
// mark the same cell the higher index wins.
ActionList cCompute::Comp1() {
  cField& field = *Field_;
  PassCells cells = watch_ ? watch_->SimplePass() : PassCells(field.CellCount());
  const BoardView board(field, watch_ ? &watch_->Statuses() : nullptr);
  ActionList list;
  for (int i = cells.From(0); i >= 0; i = cells.From(i + 1)) {
    if (board.Status(i) != CellStatus::Opened) {
      cells.Retire(i);
      continue;
    }
    const cCell& cell = board.Cell(i);
    int covered = 0;
    int flagged = 0;
    if (cell.Nr() > 0) {
      for (int j : cell.Ngh()) {
        const int status = board.Status(j);
        covered += status == CellStatus::Covered ? 1 : 0;
        flagged += status == CellStatus::Flagged ? 1 : 0;
      }
    }
    int action = Action::None;
    if (covered > 0 && cell.Nr() == flagged) {
      action = Action::Open;
    } else if (covered > 0 && cell.Nr() == covered + flagged) {
      action = Action::Flag;
    }
    if (action == Action::None) {
      if (cell.Nr() > 0 && covered == 0) {
        cells.Retire(i);
      } else {
        cells.Settle(i);
      }
      continue;
    }
    for (int j : cell.Ngh()) {
      if (board.Status(j) == CellStatus::Covered) list.Mark(j, action);
    }
  }
  return list;
}

void cCompute::ApplyComp(int mode) {
  if (mode == Mode::Simple) {
    CarryOut(Comp1());
  } else if (mode == Mode::Advanced) {
    CarryOut(Comp2());
  } else {
    CarryOut(ActionList());
  }
}

void cCompute::CarryOut(const ActionList& list) {
  cField& field = *Field_;
  // In index order, as a walk over the whole list meets them.
  const std::vector<ActionList::CellAction> marks = list.InOrder();
  for (const auto& [index, action] : marks) {
    switch (action) {
      case Action::Open: field.ChkCell(index); break;
      case Action::Flag: field.Cell(index)->Check(CheckAction::ToggleFlag, field); break;
      default: break;
    }
  }
  field.CntM();
  field.ChkWin();
  if (watch_) watch_->PassDone(marks);
}

// Cells opened by a chord are examined later in the same pass when their
// index is higher. Ending like every other job lets a mine it opens, or a
// board it clears, show at once in the face and the counters.
void cCompute::ChkAllCells() {
  cField& field = *Field_;
  const int count = field.CellCount();
  for (int i = 0; i < count; ++i) field.Chord(i);
  field.CntM();
  field.ChkWin();
}

int cCompute::SumStatus() {
  if (watch_) return watch_->StatusSum();
  cField& field = *Field_;
  const int count = field.CellCount();
  int sum = 0;
  for (int i = 0; i < count; ++i) sum += field.Cell(i)->Status();
  return sum;
}

void cCompute::Report(const std::string& Str) const {
  if (report_) report_(Str);
}

}  // namespace quillimer
