#pragma once

#include <QColor>
#include <QRect>
#include <vector>

#include "solver/odds/MineOdds.h"

class QPainter;

namespace quillimer {

class cField;

// The colour over a covered cell: green through yellow to red as a mine
// grows likelier, see-through so the tile stays readable; blue for certainly
// safe, purple for a certain mine.
QColor OddsColour(const CellOdds& odds);

// Paints the figures over the covered and flagged cells of field that lie
// in area (pixels): the colour at every tile size, the percentage as well at
// 15 and 31 pixels; from 8 pixels a certainly safe cell gets a ring, a
// certain mine a cross; an unknown one a grey wash with "?" where there is
// room.
void PaintOdds(QPainter& painter, cField& field, const std::vector<CellOdds>& odds, const QRect& area);

}  // namespace quillimer
