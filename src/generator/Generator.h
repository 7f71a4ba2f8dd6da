#pragma once

#include <functional>
#include <random>

#include "files/MineMap.h"

namespace quillimer {

// A board of Xx by Yy with mines laid uniformly at random, none in the cells
// given as free (cell indexes; may be empty).
MineMap RandomMineMap(int Xx, int Yy, int mines, const std::vector<int>& free, std::mt19937& random);

// The start cell and its neighbours: the cells a board without guessing
// keeps free of mines.
std::vector<int> StartZone(int Xx, int Yy, int start);

// The most mines a board without guessing may hold: every cell but the
// start zone. Whether a board that full can be won is another matter; the
// generator then reports that it found none.
int NoGuessMineLimit(int Xx, int Yy, int start);

// How a search for a board without guessing ended.
enum class Search { Found, NotFound, Cancelled };

struct NoGuessBoard {
  Search outcome = Search::NotFound;
  MineMap map;  // only when Found
};

// Told now and then what share of the cells the search has settled (0 to 1);
// returns false to stop the search.
using SearchProgress = std::function<bool(double settled)>;

// A board of Xx by Yy with exactly mines mines, the start zone free, that the
// game's automatic advanced completion wins once start is opened. Every board
// it returns has passed that test on a board of the game's own; within its
// fixed budget it otherwise reports NotFound. Mines must lie within
// 0..NoGuessMineLimit. The same random state gives the same board.
NoGuessBoard NoGuessMineMap(int Xx, int Yy, int mines, int start, std::mt19937& random,
                            const SearchProgress& progress = {});

}  // namespace quillimer
