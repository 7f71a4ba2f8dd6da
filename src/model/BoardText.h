#pragma once

#include <string>
#include <vector>

namespace quillimer {

class cCell;
class cField;

// The board as text, one line per row and one character per cell:
// '#' covered, 'F' flagged, '*' exploded, '.' opened blank, '1'..'8' opened
// number, 'p' pressed.
char StatusChar(const cCell& cell);
std::vector<std::string> BoardRows(cField& field);

}  // namespace quillimer
