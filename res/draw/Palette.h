/*
 * Named colours shared by the drawing files, plus the digit colour of each count.
 */
#pragma once

#include "Image.h"

namespace quillimer::draw {

inline constexpr Colour kWhite = Colour::Hex(0xFFFFFF);
inline constexpr Colour kBlack = Colour::Hex(0x000000);
inline constexpr Colour kGrey = Colour::Hex(0x808080);
inline constexpr Colour kSilver = Colour::Hex(0xC0C0C0);
inline constexpr Colour kRed = Colour::Hex(0xFF0000);
inline constexpr Colour kBlue = Colour::Hex(0x0000FF);
inline constexpr Colour kYellow = Colour::Hex(0xFFFF00);
// Black at alpha 0, the same value Image uses as its default fill, so a fresh Image is entirely
// this colour.
inline constexpr Colour kTransparent = Colour::Hex(0, 0);

// The digit colours of the counts 1 to 8 (index 0 unused).
inline constexpr Colour kDigit[9] = {
    kBlack,
    Colour::Hex(0x0000FF), Colour::Hex(0x008000), Colour::Hex(0xFF0000), Colour::Hex(0x000080),
    Colour::Hex(0x800000), Colour::Hex(0x008080), Colour::Hex(0x000000), Colour::Hex(0x800080),
};

}  // namespace quillimer::draw
