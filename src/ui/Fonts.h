#pragma once

namespace quillimer {

// Makes the fonts the window names available where the system's font
// configuration does not list them: the Tahoma of the Windows-compatible
// font set, which keeps its own folder. Safe to call more than once; a
// missing file is skipped and the next family named is used instead.
void AddCompanionFonts();

}  // namespace quillimer
