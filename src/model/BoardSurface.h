#pragma once

namespace quillimer {

// The surface a board draws on. Lengths are twips (15 to a pixel). The
// surface keeps the last tile painted at each place and shows that when asked
// to repaint; it never draws anything on its own.
class BoardSurface {
 public:
  virtual ~BoardSurface() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetWidth(int twips) = 0;
  virtual void SetHeight(int twips) = 0;

  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;

  // Paints the bitmap with this id, unscaled, its top-left corner at the place.
  virtual void PaintTile(int bitmapId, int leftTwips, int topTwips) = 0;
};

}  // namespace quillimer
