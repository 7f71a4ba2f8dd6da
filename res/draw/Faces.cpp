#include <algorithm>
#include <cmath>
#include <string>

#include "Palette.h"
#include "Drawings.h"
#include "Shapes.h"

namespace quillimer::draw {

// The faces are laid out on the pixel grid: the middle column is 10 (its
// centre at x = 10.5), the left eye sits over columns 7 and 8 and the right
// eye over 12 and 13, so that straight features stay sharp.
namespace {
constexpr Colour kGround = Colour::Hex(0xE0DFE3);
constexpr Colour kOutline = Colour::Hex(0x946C00);
constexpr Colour kSkinLight = Colour::Hex(0xFFF38A);
constexpr Colour kSkinDark = Colour::Hex(0xF0B800);
constexpr Colour kInk = Colour::Hex(0x1C1406);
constexpr Colour kMouth = Colour::Hex(0x8C1C12);
constexpr Colour kTeeth = Colour::Hex(0xFFFFFF);
constexpr Colour kGlint = Colour::Hex(0x9A9AA8);
constexpr Colour kHand = Colour::Hex(0x7058E0);
constexpr Colour kHandLight = Colour::Hex(0x9C8CFF);
constexpr Colour kHandEdge = Colour::Hex(0x34218A);
constexpr Point kCentre = {10.5, 10.5};
constexpr double kRadius = 10;

void Head(Image& face) {
  Fill(face, Disc(kCentre, kRadius), kOutline);
  Paint(face, [](double x, double y) {
    const double dx = x - kCentre.x, dy = y - kCentre.y;
    if (std::hypot(dx, dy) > kRadius - 1.2) return kTransparent;
    // Lit from the upper left, like the mine.
    const double t = std::clamp((std::hypot(dx + 3, dy + 3.5) - 2) / 13, 0.0, 1.0);
    return Mix(kSkinLight, kSkinDark, t);
  });
}

// A feature drawn on the left and mirrored onto the right half.
Region Both(Region left) {
  return [left = std::move(left)](double x, double y) { return left(x, y) || left(kFaceEdge - x, y); };
}

void Smiling(Image& face) {
  Fill(face, Both(Ellipse({8, 7.6}, 1.05, 1.75)), kInk);
  Fill(face, Stroke(Arc({10.5, 10}, 5.6, 5, 22, 158), 1.3), kInk);
}

void Startled(Image& face) {
  // The left brow arches up in surprise, the right one stays level.
  Fill(face, Union({Rect(5, 5, 6, 6), Rect(6, 4, 7, 5), Rect(7, 3, 9, 4), Rect(9, 4, 10, 5), Rect(11, 4, 16, 5)}), kInk);
  Fill(face, Both(Ellipse({8, 8.9}, 1.5, 2.4)), kInk);
  Fill(face, Union({Rect(7, 7, 8, 8), Rect(12, 7, 13, 8)}), kTeeth);  // glints, light from the upper left
  Fill(face, Ellipse({10.5, 15.2}, 2.2, 2.6), kInk);
  Fill(face, Ellipse({10.5, 15.5}, 1.2, 1.6), kMouth);
}

void Staring(Image& face) {
  Fill(face, Both(Rect(5, 3, 10, 4)), kInk);
  Fill(face, Both(Rect(5, 6, 10, 11)), kInk);
  Fill(face, Both(Rect(6, 7, 9, 10)), kTeeth);
  Fill(face, Both(Rect(7, 8, 8, 9)), kInk);
  Fill(face, Rect(7, 15, 14, 16), kInk);
}

void Sunglasses(Image& face) {
  Fill(face, Union({Both(RoundRect(4, 6, 10, 10, 1.3)), Rect(2, 6, 19, 7)}), kInk);
  Fill(face, Both(Rect(5, 7, 7, 8)), kGlint);
  Fill(face, Minus(Ellipse({10.5, 12}, 5.4, 4.8), Rect(0, 0, 21, 12)), kInk);
  Fill(face, Minus(Ellipse({10.5, 12}, 4.2, 3.3), Rect(0, 0, 21, 13)), kTeeth);
}

// The left hand, three fingers up along the cheek; E edge, H hand, h its lit side.
const std::vector<const char*> kLeftHand = {
    ".E.E.E.",
    "EhEhEhE",
    "EhEhEhE",
    "EhEhEHE",
    "EhhhHHE",
    "EhhHHHE",
    "EhHHHHE",
    ".EHHHE.",
    "..EEE..",
};

void Screaming(Image& face) {
  Fill(face, Both(Stroke({{5.6, 5.6}, {8.8, 7.5}, {5.6, 9.4}}, 1.25)), kInk);
  Fill(face, Ellipse({10.5, 14.4}, 2.5, 3.9), kInk);
  Fill(face, Ellipse({10.5, 15.1}, 1.5, 2.7), kMouth);
  std::vector<std::string> right(kLeftHand.begin(), kLeftHand.end());
  for (std::string& row : right) std::reverse(row.begin(), row.end());
  std::vector<const char*> rightRows;
  for (const std::string& row : right) rightRows.push_back(row.c_str());
  const std::vector<Ink> inks = {{'E', kHandEdge}, {'H', kHand}, {'h', kHandLight}};
  Stamp(face, 0, 10, kLeftHand, inks);
  Stamp(face, kFaceEdge - 7, 10, rightRows, inks);
}
}  // namespace

Image DrawFace(int id) {
  Image face(kFaceEdge, kFaceEdge, kGround);
  Head(face);
  switch (id) {
    case 200: Sunglasses(face); break;
    case 201: Smiling(face); break;
    case 202: Startled(face); break;
    case 203: Staring(face); break;
    default: Screaming(face); break;
  }
  return face;
}

}  // namespace quillimer::draw
