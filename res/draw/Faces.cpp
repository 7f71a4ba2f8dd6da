#include <algorithm>
#include <cmath>

#include "Palette.h"
#include "Pictures.h"
#include "Shapes.h"

namespace quillimer::draw {

namespace {
constexpr Colour kGround = Colour::Hex(0xE0DFE3);
constexpr Colour kOutline = Colour::Hex(0x8A6A08);
constexpr Colour kSkinLight = Colour::Hex(0xFFF27C);
constexpr Colour kSkinDark = Colour::Hex(0xF2BC0C);
constexpr Colour kInk = Colour::Hex(0x1A1408);
constexpr Colour kMouth = Colour::Hex(0x7A1A10);
constexpr Colour kHand = Colour::Hex(0x7B62E8);
constexpr Colour kHandEdge = Colour::Hex(0x33207E);
constexpr Point kCentre = {10.5, 10.5};
constexpr double kRadius = 9.9;

void Head(Image& face) {
  Fill(face, Disc(kCentre, kRadius), kOutline);
  Paint(face, [](double x, double y) {
    const double dx = x - kCentre.x, dy = y - kCentre.y;
    if (std::hypot(dx, dy) > kRadius - 1.25) return kTransparent;
    // Lit from the upper left, like the tiles' mine.
    const double t = std::clamp((std::hypot(dx + 3, dy + 3.5) - 2) / 13, 0.0, 1.0);
    return Mix(kSkinLight, kSkinDark, t);
  });
}

void Smiling(Image& face) {
  Fill(face, Union({Ellipse({7.5, 8}, 1.2, 1.7), Ellipse({13.5, 8}, 1.2, 1.7)}), kInk);
  Fill(face, Stroke(Arc(kCentre, 5, 4.6, 25, 155), 1.4), kInk);
}

void Startled(Image& face) {
  Fill(face, Union({Stroke(Arc({7.3, 5.6}, 2.3, 1.4, 200, 340), 1.1), Stroke({{11.8, 5.6}, {15.4, 5.6}}, 1.1)}),
       kInk);
  Fill(face, Union({Disc({7.5, 9}, 2.4), Disc({13.5, 9}, 2.4)}), kInk);
  Fill(face, Union({Disc({7.5, 9}, 1.6), Disc({13.5, 9}, 1.6)}), kWhite);
  Fill(face, Union({Disc({7.5, 9}, 0.8), Disc({13.5, 9}, 0.8)}), kInk);
  Fill(face, Ellipse({10.5, 15.2}, 2.1, 2.4), kInk);
  Fill(face, Ellipse({10.5, 15.5}, 1.2, 1.4), kMouth);
}

void Staring(Image& face) {
  Fill(face, Union({Stroke({{5.2, 4.8}, {9.2, 4.8}}, 1.1), Stroke({{11.8, 4.8}, {15.8, 4.8}}, 1.1)}), kInk);
  Fill(face, Union({Rect(5, 6.5, 10, 11.5), Rect(11, 6.5, 16, 11.5)}), kInk);
  Fill(face, Union({Rect(6, 7.5, 9, 10.5), Rect(12, 7.5, 15, 10.5)}), kWhite);
  Fill(face, Union({Rect(7, 8.5, 8, 9.5), Rect(13, 8.5, 14, 9.5)}), kInk);
  Fill(face, Rect(7, 14.5, 14, 15.8), kInk);
}

void Sunglasses(Image& face) {
  Fill(face, Union({RoundRect(3.6, 6.6, 9.8, 10.8, 1.4), RoundRect(11.2, 6.6, 17.4, 10.8, 1.4),
                    Stroke({{2, 7.4}, {19, 7.4}}, 1.1)}),
       kInk);
  Fill(face, Union({Stroke({{5, 7.8}, {6.2, 7.8}}, 0.8), Stroke({{12.6, 7.8}, {13.8, 7.8}}, 0.8)}),
       Colour::Hex(0x8A8A96));
  const Region mouth = Minus(Ellipse({10.5, 12.6}, 5.2, 4.6), Rect(0, 0, 21, 12.6));
  Fill(face, mouth, kInk);
  Fill(face, Minus(Ellipse({10.5, 12.9}, 4.1, 3.2), Rect(0, 0, 21, 13.6)), kWhite);
}

void Screaming(Image& face) {
  Fill(face, Union({Stroke({{5.4, 6.2}, {8.6, 7.8}, {5.4, 9.4}}, 1.2), Stroke({{15.6, 6.2}, {12.4, 7.8}, {15.6, 9.4}}, 1.2)}),
       kInk);
  Fill(face, Ellipse({10.5, 14.6}, 2.8, 3.8), kInk);
  Fill(face, Ellipse({10.5, 15.4}, 1.7, 2.4), kMouth);
  const Region hands = Union({Ellipse({3.4, 14.6}, 2.4, 4.3), Ellipse({17.6, 14.6}, 2.4, 4.3)});
  Fill(face, hands, kHandEdge);
  Fill(face, Union({Ellipse({3.4, 14.6}, 1.5, 3.4), Ellipse({17.6, 14.6}, 1.5, 3.4)}), kHand);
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
