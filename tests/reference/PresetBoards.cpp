#include "PresetBoards.h"

#include <random>

#include "model/CellStatus.h"
#include "model/Random.h"

namespace quillimer::reference {

std::unique_ptr<cField> OpenedRandomBoard(const Level& level, std::uint32_t seed, GameClock clock) {
  // The boards outlive this call, and so must the generator they hold.
  static Random random;
  random.seed(seed);
  auto field = std::make_unique<cField>(random, std::move(clock));
  field->Setup(level.columns, level.rows, level.mines, 0, 0);
  const int count = field->CellCount();
  std::mt19937 pick(seed);
  const int from = std::uniform_int_distribution<int>(0, count - 1)(pick);
  for (int k = 0; k < count; ++k) {
    const int i = (from + k) % count;
    const cCell& cell = *field->Cell(i);
    if (cell.Mine() || cell.Nr() != 0) continue;
    field->ChkCell(i);
    break;
  }
  field->SetFldStatus(GameStatus::Playing);
  field->ChkWin();
  return field;
}

}  // namespace quillimer::reference
