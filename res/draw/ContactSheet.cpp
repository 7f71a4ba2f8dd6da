/*
 * Draws every tile at each tile edge, small sample boards, the faces and the icons onto one sheet.
 * Layout places pictures left to right with an 8-pixel gap and wraps to a new row when the next
 * picture would cross the sheet's right side. The sheet starts 2000 pixels tall and is copied into
 * an image as tall as the used rows.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <string>

#include "Palette.h"
#include "Drawings.h"

namespace quillimer::draw {

namespace {
constexpr int kWidth = 1120;
constexpr int kGap = 8;
constexpr Colour kBackground = Colour::Hex(0x5A6070);

// A few rows of play: digits, '#' covered, 'F' flag, 'M' mine, 'X' exploded,
// 'x' crossed-out flag.
const std::vector<std::string> kBoard = {
    "##1000001F##",
    "#F2100013###",
    "1221001M#x##",
    "00000012X###",
    "01234567888#",
};

// Characters without a case of their own are taken as digits, so '0' through '8' give tile indices
// 0 through 8.
int TileIndex(char c) {
  switch (c) {
    case '#': return kCoveredTile;
    case 'F': return kFlagTile;
    case 'M': return kMineTile;
    case 'X': return kExplodedTile;
    case 'x': return kCrossedTile;
    default: return c - '0';
  }
}

// The board is 12 tiles across and 5 down, so edge 15 gives a 180 x 75 image.
Image Board(int edge) {
  Image board(edge * static_cast<int>(kBoard[0].size()), edge * static_cast<int>(kBoard.size()));
  for (std::size_t y = 0; y < kBoard.size(); ++y)
    for (std::size_t x = 0; x < kBoard[y].size(); ++x)
      board.Draw(DrawTile(edge, TileIndex(kBoard[y][x])), static_cast<int>(x) * edge, static_cast<int>(y) * edge);
  return board;
}

// 8-pixel squares alternate white and light grey; the checker is filled first and the picture is
// drawn over it at the origin.
Image OnChecker(const Image& picture) {
  Image out(picture.Width(), picture.Height());
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x)
      out.Set(x, y, (x / 8 + y / 8) % 2 ? Colour::Hex(0xFFFFFF) : Colour::Hex(0xCCCCCC));
  out.Draw(picture, 0, 0);
  return out;
}

class Layout {
 public:
  explicit Layout(Image& sheet) : sheet_(sheet) {}
  void Place(const Image& picture) {
    // The row wraps before drawing, so a picture that would overflow starts at the left gap of the
    // next row.
    if (x_ + picture.Width() > sheet_.Width()) NewRow();
    sheet_.Draw(picture, x_, y_);
    x_ += picture.Width() + kGap;
    rowHeight_ = std::max(rowHeight_, picture.Height());
  }
  void NewRow() {
    y_ += rowHeight_ + kGap;
    x_ = kGap;
    rowHeight_ = 0;
  }
  // After a closing NewRow the current row is empty, so the bottom is the rows so far plus one
  // more gap.
  int Bottom() const { return y_ + rowHeight_ + kGap; }

 private:
  Image& sheet_;
  int x_ = kGap;
  int y_ = kGap;
  int rowHeight_ = 0;
};
}  // namespace

Image ContactSheet() {
  Image sheet(kWidth, 2000, kBackground);
  Layout layout(sheet);
  for (int edge : kTileEdges) {
    // Each tile is at least doubled: edge 15 gives 64 / 15 = 4 and edge 31 gives 2.
    const int scale = std::max(2, 64 / edge);
    for (int index = 0; index < kTileCount; ++index) layout.Place(DrawTile(edge, index).Scaled(scale));
    layout.NewRow();
  }
  for (int edge : kTileEdges) layout.Place(Board(edge));
  layout.NewRow();
  layout.Place(Board(15).Scaled(2));
  layout.Place(Board(31).Scaled(1));
  layout.NewRow();
  for (int id = kFaceFirstId; id < kFaceFirstId + kFaceCount; ++id) layout.Place(DrawFace(id).Scaled(8));
  for (int id = kFaceFirstId; id < kFaceFirstId + kFaceCount; ++id) layout.Place(DrawFace(id));
  layout.NewRow();
  layout.Place(OnChecker(DrawProgramIcon(32).Scaled(6)));
  layout.Place(OnChecker(DrawDialogIcon().Scaled(6)));
  layout.Place(OnChecker(DrawProgramIcon(32)));
  layout.Place(OnChecker(DrawDialogIcon()));
  layout.Place(OnChecker(DrawProgramIcon(256)));
  layout.NewRow();

  // Only the height up to the layout's bottom is copied across.
  Image cropped(kWidth, layout.Bottom());
  cropped.Draw(sheet, 0, 0);
  return cropped;
}

}  // namespace quillimer::draw
