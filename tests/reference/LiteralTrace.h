#pragma once

#include <string>
#include <vector>

namespace quillimer {
class cField;
}

namespace quillimer::reference {

// The two trace texts of the advanced analysis, built line by line apart
// from the shipped builders, so that comparing the texts checks those too.

// For a first cell P1 that has covered neighbours.
std::string LiteralP1Trace(cField& field, int p1, const std::vector<int>& l1, int r1,
                           const std::vector<int>& partners);

// For each pair examined; all is the full arrangement list, sol what is left
// of it.
std::string LiteralPairTrace(cField& field, int p2, const std::vector<int>& l2, int r2, const std::vector<int>& u,
                             const std::vector<int>& all, const std::vector<int>& sol,
                             const std::vector<int>& counts);

}  // namespace quillimer::reference
