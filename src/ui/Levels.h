#pragma once

#include <array>

namespace quillimer {

// One preset level of the Game menu, addressed by its item index there.
struct Level {
  int index;
  const char* caption;
  int columns;
  int rows;
  int mines;
  // The large levels first put the window at the screen's corner, so that
  // the board grows from there.
  bool movedToCorner;
};

inline constexpr std::array<Level, 8> kLevels{{
    {2, "新手", 9, 9, 10, false},
    {3, "老手", 16, 16, 40, false},
    {4, "专家", 30, 16, 99, false},
    {5, "超级专家", 30, 30, 180, false},
    {6, "极品玩家", 45, 30, 270, true},
    {7, "恐怖玩家", 68, 44, 600, true},
    {8, "非常玩家", 128, 83, 2124, true},
    {9, "精神病患者", 255, 166, 8466, true},
}};

// Every start ends on this level.
inline constexpr const Level& kExpert = kLevels[2];

}  // namespace quillimer
