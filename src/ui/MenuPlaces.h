#pragma once

namespace quillimer {

// Where the commands sit in their menus. Separators take places too, so that
// an item's place is its index in the menu's array.
namespace EditItem {
constexpr int EditMode = 0;
constexpr int Clear = 2;
constexpr int AddMine = 3;
}  // namespace EditItem

namespace FileItem {
constexpr int Load = 0;
constexpr int Save = 1;
constexpr int Exit = 3;
}  // namespace FileItem

// The tile sizes 0 to 3 at their own places, a separator, then the display
// modes.
namespace ViewItem {
constexpr int LastSize = 3;
constexpr int FirstMode = 5;
}  // namespace ViewItem

// The preset levels sit at the places Levels.h gives them.
namespace GameItem {
constexpr int NewGame = 0;
constexpr int Custom = 11;
}  // namespace GameItem

}  // namespace quillimer
