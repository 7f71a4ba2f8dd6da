/*
 * Builds reference boards for tests. One function makes a seeded random board of a preset level
 * and opens it at a blank cell. The other finds the start of the largest blank region with a
 * stack-based walk over neighbours.
 */
#include "PresetBoards.h"

#include <random>
#include <vector>

#include "model/CellStatus.h"
#include "model/Random.h"

namespace quillimer::reference {

std::unique_ptr<cField> OpenedRandomBoard(const Level& level, std::uint32_t seed, GameClock clock) {
  // The boards outlive this call, and so must the generator they hold.
  static Random random;
  // The shared generator is reseeded on every call, so the same seed lays the same mines.
  random.seed(seed);
  auto field = std::make_unique<cField>(random, std::move(clock));
  field->Setup(level.columns, level.rows, level.mines, 0, 0);
  const int count = field->CellCount();
  std::mt19937 pick(seed);
  const int from = std::uniform_int_distribution<int>(0, count - 1)(pick);
  for (int k = 0; k < count; ++k) {
    // The scan wraps around: with 81 cells and from 80, k = 1 visits cell 0.
    const int i = (from + k) % count;
    const cCell& cell = *field->Cell(i);
    // If no cell is blank, none is opened.
    if (cell.Mine() || cell.Nr() != 0) continue;
    field->ChkCell(i);
    break;
  }
  field->SetFldStatus(GameStatus::Playing);
  field->ChkWin();
  return field;
}

int LargestBlankRegion(cField& field) {
  const int count = field.CellCount();
  const auto blank = [&field](int i) { return !field.Cell(i)->Mine() && field.Cell(i)->Nr() == 0; };
  std::vector<bool> seen(static_cast<std::size_t>(count), false);
  std::vector<int> pending;
  int best = -1;
  int bestSize = 0;
  for (int first = 0; first < count; ++first) {
    // Seen cells are skipped, so each region is walked once.
    if (seen[first] || !blank(first)) continue;
    int size = 0;
    seen[first] = true;
    pending.push_back(first);
    while (!pending.empty()) {
      const int i = pending.back();
      pending.pop_back();
      ++size;
      for (int j : field.Cell(i)->Ngh()) {
        if (seen[j] || !blank(j)) continue;
        seen[j] = true;
        pending.push_back(j);
      }
    }
    // Strictly greater keeps the earlier region on a tie.
    if (size > bestSize) {
      best = first;
      bestSize = size;
    }
  }
  return best;
}

}  // namespace quillimer::reference
