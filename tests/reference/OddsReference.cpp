/*
 * Gives brute-force reference odds for a visible board, and a simple game that produces such
 * boards. EnumeratedOdds tries every mine subset of the covered cells and keeps those whose size
 * plus the exploded cells equals MTot and that reproduce every shown number. From the kept subsets
 * it marks each covered cell as Safe, Mine, Unknown or its mine fraction. PlayedGame places mines
 * by shuffling, and Open reveals cells into seen_, spreading through zero cells with a stack.
 */
#include "OddsReference.h"

#include <algorithm>
#include <bit>

namespace quillimer::reference {

std::vector<CellOdds> EnumeratedOdds(const VisibleBoard& board) {
  std::vector<int> covered;
  int exploded = 0;
  for (int i = 0; i < static_cast<int>(board.cells.size()); ++i) {
    if (board.Covered(i)) covered.push_back(i);
    // Exploded cells are known mines; they count toward the total and toward neighbour sums.
    if (board.cells[static_cast<std::size_t>(i)] == VisibleBoard::kExploded) ++exploded;
  }
  const int n = static_cast<int>(covered.size());
  std::vector<bool> mine(board.cells.size(), false);
  for (std::size_t i = 0; i < board.cells.size(); ++i) mine[i] = board.cells[i] == VisibleBoard::kExploded;
  std::vector<double> mineLayouts(static_cast<std::size_t>(n), 0);
  double layouts = 0;
  // n covered cells need 2^n subsets in a 32-bit mask.
  for (std::uint32_t set = 0; set < (std::uint32_t{1} << n); ++set) {
    // For example, with MTot 10 and one exploded cell, only subsets of 9 cells are kept.
    if (std::popcount(set) + exploded != board.MTot) continue;
    for (int j = 0; j < n; ++j) mine[static_cast<std::size_t>(covered[static_cast<std::size_t>(j)])] = (set >> j) & 1;
    bool fits = true;
    for (int i = 0; fits && i < static_cast<int>(board.cells.size()); ++i) {
      const int number = board.cells[static_cast<std::size_t>(i)];
      // Cells below zero are skipped; every cell at 0 or above is treated as a shown number that
      // must equal its mine count.
      if (number < 0) continue;
      int around = 0;
      board.ForNeighbours(i, [&](int k) { around += mine[static_cast<std::size_t>(k)]; });
      fits = around == number;
    }
    if (!fits) continue;
    layouts += 1;
    for (int j = 0; j < n; ++j) mineLayouts[static_cast<std::size_t>(j)] += (set >> j) & 1;
  }
  std::vector<CellOdds> odds(board.cells.size());
  for (int j = 0; j < n; ++j) {
    const double m = mineLayouts[static_cast<std::size_t>(j)];
    CellOdds& o = odds[static_cast<std::size_t>(covered[static_cast<std::size_t>(j)])];
    // When no layout fits, every covered cell becomes Unknown; cells that are not covered keep a
    // default CellOdds.
    if (layouts == 0) o = {CellOdds::Kind::Unknown, 0};
    else if (m == 0) o = {CellOdds::Kind::Safe, 0};
    else if (m == layouts) o = {CellOdds::Kind::Mine, 1};
    else o = {CellOdds::Kind::Odds, m / layouts};
  }
  return odds;
}

// covered_ starts at the cell count and drops by one for each cell revealed.
PlayedGame::PlayedGame(int Xx, int Yy, int mines, std::mt19937& random) : mines_(mines), covered_(Xx * Yy) {
  seen_.Xx = Xx;
  seen_.Yy = Yy;
  seen_.MTot = mines;
  seen_.cells.assign(static_cast<std::size_t>(Xx * Yy), VisibleBoard::kCovered);
  std::vector<int> cells(static_cast<std::size_t>(Xx * Yy));
  for (int i = 0; i < Xx * Yy; ++i) cells[static_cast<std::size_t>(i)] = i;
  std::shuffle(cells.begin(), cells.end(), random);
  mine_.assign(cells.size(), false);
  // The first mines entries of the shuffled list become mines, so exactly that many distinct cells
  // are mined.
  for (int k = 0; k < mines; ++k) mine_[static_cast<std::size_t>(cells[static_cast<std::size_t>(k)])] = true;
}

int PlayedGame::Number(int index) const {
  int around = 0;
  seen_.ForNeighbours(index, [&](int k) { around += mine_[static_cast<std::size_t>(k)]; });
  return around;
}

void PlayedGame::Open(int index) {
  if (!seen_.Covered(index)) return;
  // Opening a mine marks only that cell exploded and sets lost_, leaving covered_ unchanged.
  if (Mine(index)) {
    seen_.cells[static_cast<std::size_t>(index)] = VisibleBoard::kExploded;
    lost_ = true;
    return;
  }
  std::vector<int> pending{index};
  while (!pending.empty()) {
    const int cell = pending.back();
    pending.pop_back();
    // A cell pushed more than once is skipped after its first reveal, so the flood ends.
    if (!seen_.Covered(cell)) continue;
    const int number = Number(cell);
    seen_.cells[static_cast<std::size_t>(cell)] = static_cast<signed char>(number);
    --covered_;
    // A zero pushes all its neighbours; the covered ones among them are revealed in turn.
    if (number == 0) seen_.ForNeighbours(cell, [&](int k) { pending.push_back(k); });
  }
}

}  // namespace quillimer::reference
