#pragma once

namespace quillimer {

class cField;

// The covered, unflagged cell least likely to hold a mine: a certainly safe
// one where there is one, the first in index order among equals; -1 when no
// such cell has a known figure.
int SafestCell(cField& field);

}  // namespace quillimer
