#pragma once

// Who makes the program and where its pages live; the About box and the Help
// menu's web pages read them from here.
namespace quillimer::AppInfo {

inline constexpr const char* kName = "Quillimer";
inline constexpr const char* kMaker = "Quillimer";
inline constexpr const char* kWebHost = "https://quillimer.example.org";

}  // namespace quillimer::AppInfo
