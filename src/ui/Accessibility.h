#pragma once

namespace quillimer {

// Makes Qt build this program's accessible interfaces for its own widgets:
// the board as a table of cells, the face as the new-game button and the
// counters with what they count. Safe to call any number of times.
void InstallAccessibility();

}  // namespace quillimer
