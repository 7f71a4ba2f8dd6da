#include "generator/Verify.h"

#include "files/MineMapFile.h"
#include "model/cField.h"
#include "solver/cCompute.h"

namespace quillimer {

std::unique_ptr<cField> PlayedFromStart(const MineMap& map, int start, Random& random) {
  auto field = BuildField(map, "", random);
  field->SetFldStatus(GameStatus::Ready);
  field->OpenMove(start);
  cCompute solver;
  solver.Init(Job::AutoAdvanced, *field);
  return field;
}

bool WinsFromStart(const MineMap& map, int start) {
  // The board lays no mine of its own, but every board holds a generator.
  Random random(0);
  return PlayedFromStart(map, start, random)->FldStatus() == GameStatus::Won;
}

}  // namespace quillimer
