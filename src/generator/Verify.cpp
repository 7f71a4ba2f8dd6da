#include "generator/Verify.h"

#include "files/MineMapFile.h"
#include "model/cField.h"
#include "solver/cCompute.h"

namespace quillimer {

bool WinsFromStart(const MineMap& map, int start) {
  // The board lays no mine of its own, but every board holds a generator.
  Random random(0);
  const auto field = BuildField(map, "", random);
  field->SetFldStatus(GameStatus::Ready);
  field->ChkCell(start);
  field->SetFldStatus(GameStatus::Playing);
  field->ChkWin();
  cCompute solver;
  solver.Init(Job::AutoAdvanced, *field);
  return field->FldStatus() == GameStatus::Won;
}

}  // namespace quillimer
