#include "generator/Verify.h"

#include "files/MineMapFile.h"
#include "model/cField.h"
#include "solver/cCompute.h"

namespace quillimer {

bool WinsFromStart(const MineMap& map, int start) {
  const auto field = BuildField(map, "");
  field->SetFldStatus(GameStatus::Ready);
  field->ChkCell(start);
  field->SetFldStatus(GameStatus::Playing);
  field->ChkWin();
  cCompute solver;
  solver.Init(Job::AutoAdvanced, *field);
  return field->FldStatus() == GameStatus::Won;
}

}  // namespace quillimer
