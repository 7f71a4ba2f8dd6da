/*
 * Paints the two mine icons: the program icon reuses the shaded mine at any edge, while the dialog
 * icon tests each pixel centre against a hard-edged ball and spikes.
 */
#include <cmath>
#include <cstdlib>

#include "Mines.h"
#include "Palette.h"
#include "Drawings.h"

namespace quillimer::draw {

Image DrawProgramIcon(int edge) {
  Image icon(edge, edge, kTransparent);
  // A radius of 0.3 × edge keeps the longest spikes, 1.55 radii out, at 0.465 × edge, inside the
  // half edge.
  PaintShadedMine(icon, {edge / 2.0, edge / 2.0}, edge * 0.3);
  return icon;
}

// Two colours and no blending: every pixel is black, white or clear.
Image DrawDialogIcon() {
  constexpr int kEdge = 32;
  constexpr double kCentre = 16;
  Image icon(kEdge, kEdge, kTransparent);
  for (int y = 0; y < kEdge; ++y) {
    for (int x = 0; x < kEdge; ++x) {
      const double dx = x + 0.5 - kCentre, dy = y + 0.5 - kCentre;
      const double distance = std::hypot(dx, dy);
      const bool ball = distance <= 9.2;
      const bool straightSpike = (std::abs(dx) < 1.1 || std::abs(dy) < 1.1) && distance <= 14;
      const bool diagonalSpike = std::abs(std::abs(dx) - std::abs(dy)) < 1.1 && distance <= 12;
      if (ball || straightSpike || diagonalSpike) icon.Set(x, y, kBlack);
    }
  }
  icon.FillRect(11, 11, 4, 4, kWhite);
  return icon;
}

}  // namespace quillimer::draw
