#include "Drawings.h"

namespace quillimer::draw {

Image DrawTile(int edge, int index) {
  switch (edge) {
    case 4: return DrawTile4(index);
    case 8: return DrawTile8(index);
    case 15: return DrawTile15(index);
    default: return DrawTile31(index);
  }
}

}  // namespace quillimer::draw
