#pragma once

namespace quillimer {

// What the player sees on a cell.
namespace CellStatus {
constexpr int Covered = 0;
constexpr int Opened = 1;
constexpr int Flagged = 2;
constexpr int Pressed = 3;
constexpr int Exploded = -1;
}  // namespace CellStatus

// The actions of cCell::Check.
namespace CheckAction {
constexpr int Uncover = 0;
constexpr int ToggleFlag = 1;
constexpr int TogglePressed = 2;
}  // namespace CheckAction

// Tile numbers; the bitmap id is the tile number plus the board's cAdd.
namespace Tile {
constexpr int Blank = 100;  // 101..108: the digits 1..8
constexpr int Flag = 109;
constexpr int Mine = 110;
constexpr int Covered = 111;
constexpr int Exploded = 112;
constexpr int WrongFlag = 113;
}  // namespace Tile

}  // namespace quillimer
