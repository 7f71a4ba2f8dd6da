#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "solver/odds/VisibleBoard.h"

namespace quillimer {

// What the analysis says of one cell.
struct CellOdds {
  enum class Kind : std::uint8_t {
    Uncovered,  // opened or exploded: nothing to say
    Safe,       // safe in every layout that fits
    Mine,       // a mine in every layout that fits
    Odds,       // mine is the share of the layouts with a mine there
    Unknown,    // past the search budget, or no layout fits the board at all
  };
  Kind kind = Kind::Uncovered;
  double mine = 0;  // the probability of a mine; 0 or 1 for Safe and Mine
};

// The work one group may cost before its cells are called unknown; enough
// for every group of the preset levels in the ordinary run of play.
constexpr std::int64_t kGroupBudget = 20'000'000;

class GroupCount;

// What one analysis keeps for the next: the groups it counted, by their
// cells and numbers, so that after a move only the groups the move touched
// are counted again. One cache per thread.
struct OddsCache {
  std::unordered_map<std::string, std::shared_ptr<const GroupCount>> groups;
};

// The probability of a mine on every covered cell (flagged and pressed cells
// count as covered), every layout that agrees with the opened numbers and
// the mine total being equally likely. Certainty comes from which layouts
// are possible, never from a rounded figure.
std::vector<CellOdds> AnalyseOdds(const VisibleBoard& board, std::int64_t groupBudget = kGroupBudget,
                                  OddsCache* cache = nullptr);

}  // namespace quillimer
