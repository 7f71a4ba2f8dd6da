#pragma once

#include <memory>

#include "BoardBuilder.h"
#include "files/MineMapFile.h"
#include "model/cField.h"
#include "solver/cCompute.h"

namespace quillimer::testing {

// The map played as a player with the Compute menu would: a fresh board,
// start opened, then "自动完成所有可能雷区-高级" to its end.
inline std::unique_ptr<cField> PlayedFromStart(const MineMap& map, int start) {
  auto field = BuildField(map, "", TestRandom());
  field->SetFldStatus(GameStatus::Ready);
  field->ChkCell(start);
  field->SetFldStatus(GameStatus::Playing);
  field->ChkWin();
  cCompute solver;
  solver.Init(Job::AutoAdvanced, *field);
  return field;
}

}  // namespace quillimer::testing
