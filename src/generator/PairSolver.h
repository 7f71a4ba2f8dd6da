#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "generator/IndexSet.h"
#include "generator/LowestFirst.h"

namespace quillimer {

// What the game's automatic advanced completion proves on a layout, kept up
// to date while the generator changes the layout. It weighs the same pairs as
// the advanced analysis (two opened cells sharing a covered neighbour, all
// their mine arrangements), and nothing more: no mine total, no third number,
// no lone number without a partner. Order matters: a pair exists only while
// its shared cell is covered, so a proof that closes that cell first can lose
// another. Like the game, it always plays the first pair that proves anything,
// counting from the lowest cell; unlike it, it weighs again only the cells
// near a change.
//
// Opened cells are always safe and flagged cells always mines: moving a mine
// makes the two cells unknown again. What was proved before a move may no
// longer follow from the new numbers, so the generator settles a layout only
// after solving it afresh with Restart.
class PairSolver {
 public:
  enum class Known : std::uint8_t { Unknown, Opened, Flagged };

  PairSolver(int Xx, int Yy);

  int Xx() const { return Xx_; }
  int Yy() const { return Yy_; }
  int CellCount() const { return Xx_ * Yy_; }

  // Takes a layout (one entry per cell, nonzero for a mine): every cell unknown.
  void Lay(std::vector<std::uint8_t> mines);
  const std::vector<std::uint8_t>& Mines() const { return mine_; }
  bool Mine(int index) const { return mine_[Slot(index)] != 0; }
  Known State(int index) const { return state_[Slot(index)]; }

  // Forgets everything, opens start (with its flood) and solves.
  void Restart(int start);
  // Plays every proof until none is left.
  void Solve();
  bool Solved() const { return UnknownCount() == 0; }
  int UnknownCount() const { return unknownMines_.Size() + unknownSafe_.Size(); }
  const IndexSet& UnknownMines() const { return unknownMines_; }
  const IndexSet& UnknownSafe() const { return unknownSafe_; }

  // Moves the mine at from (a mine) to to (no mine). Both cells become
  // unknown; opened neighbours whose number drops to 0 flood as the game would
  // when they are opened. Call Solve afterwards.
  void MoveMine(int from, int to);

  // A random opened cell with unknown neighbours and a partner that proved
  // nothing, or -1 when there is none. Only meaningful after Solve.
  int StuckNumber(std::mt19937& random);
  // Whether an opened cell touches index.
  bool NextToOpened(int index) const;

  template <class F>
  void ForNeighbours(int index, F f) const {
    const int x = index % Xx_, y = index / Xx_;
    for (int ny = y - 1; ny <= y + 1; ++ny) {
      if (ny < 0 || ny >= Yy_) continue;
      for (int nx = x - 1; nx <= x + 1; ++nx) {
        if (nx < 0 || nx >= Xx_ || (nx == x && ny == y)) continue;
        f(ny * Xx_ + nx);
      }
    }
  }

 private:
  // A cell's unknown neighbours and the mines among them still to find.
  struct Unknowns {
    int cells[8];
    int count = 0;
    int remaining = 0;
  };

  static std::size_t Slot(int index) { return static_cast<std::size_t>(index); }
  Unknowns UnknownsOf(int index) const;
  // Weighs the cell against each partner; plays the first pair that proves
  // anything. True when something was played.
  bool Examine(int p);
  bool HasPartner(int p, const Unknowns& own) const;
  void Open(int index);
  void Flag(int index);
  void Unknow(int index);
  // Changes what is known of a cell, keeping the unknown-neighbour counts.
  void Settle(int index, Known known);
  // A change reaches pairs up to this far: a cell's partners lie two steps
  // away and their unknown neighbours one more.
  static constexpr int kReach = 3;
  // Queues the opened cells near index to be weighed again.
  void Touch(int index);
  void FloodZeros(int index);

  int Xx_, Yy_;
  std::vector<std::uint8_t> mine_;
  std::vector<std::uint8_t> nr_;
  std::vector<Known> state_;
  IndexSet unknownMines_, unknownSafe_;
  std::vector<std::uint8_t> unknownAround_;
  LowestFirst queue_;
  IndexSet stuck_;
  std::vector<int> flood_;
};

}  // namespace quillimer
