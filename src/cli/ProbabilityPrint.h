#pragma once

#include <string>

namespace quillimer {

class cField;
struct CellOdds;

// One figure as quillimer-cli prints it: "0" certainly safe, "1" certainly a
// mine, "?" unknown, else six digits after the point, kept within 0.000001
// and 0.999999 so that only a certain cell shows 0 or 1.
std::string OddsText(const CellOdds& odds);

// "probabilities N", then "X,Y P" for each covered cell (flagged cells
// included) in index order; N is 0 once the game is won or lost.
std::string PrintProbabilities(cField& field);

}  // namespace quillimer
