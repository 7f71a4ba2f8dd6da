#pragma once

#include <QIcon>
#include <QPixmap>
#include <cstdint>
#include <span>

namespace quillimer {

// A picture carried inside the program (BMP or PNG bytes).
QPixmap LoadPicture(std::span<const std::uint8_t> bytes);

// The spiked mine: the main window's icon, in both sizes.
QIcon WindowIcon();
QPixmap ProgramIcon();
// The two-colour mine of the dialogs.
QIcon DialogIcon();
// The sibling game's icon: the program's mine with its spike tips coloured
// red, green, cyan and blue and a small clear square at its centre.
QPixmap TessaryIcon();

}  // namespace quillimer
