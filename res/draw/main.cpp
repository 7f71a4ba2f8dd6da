// Draws every picture of the program and writes the files under res/:
//   quillimer_draw_pictures RES_DIR [CONTACT_SHEET.png]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "ContactSheet.h"
#include "Encoders.h"
#include "Drawings.h"

namespace fs = std::filesystem;
using namespace quillimer::draw;

namespace {
// Tile ids are 100 + size*20 + index, so tile 3 of size 1 is 123. The ids stay distinct only while
// kTileCount is at most kSetStride.
constexpr int kTileFirstId = 100;
constexpr int kSetStride = 20;  // cAdd between tile sizes
constexpr int kProgramIconEdge = 32;
constexpr int kLargeIconEdge = 256;

// Missing folders are created first. The stream is checked after the write, so a failed open or a
// failed write both throw.
void Write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}
}  // namespace

int main(int argc, char** argv) {
  // Wrong argument counts exit with status 2, separate from the status 1 for write errors.
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: " << argv[0] << " RES_DIR [CONTACT_SHEET.png]\n";
    return 2;
  }
  try {
    const fs::path res = argv[1];
    for (int size = 0; size < 4; ++size) {
      const int edge = kTileEdges[size];
      // Tiles whose edge is under 15 pixels are stored at 8 bits per pixel, and larger ones at 24.
      const int depth = edge < 15 ? 8 : 24;
      for (int index = 0; index < kTileCount; ++index) {
        const int id = kTileFirstId + size * kSetStride + index;
        Write(res / "bmp" / (std::to_string(id) + ".bmp"), EncodeBmp(DrawTile(edge, index), depth));
      }
    }
    for (int id = kFaceFirstId; id < kFaceFirstId + kFaceCount; ++id)
      Write(res / "bmp" / (std::to_string(id) + ".bmp"), EncodeBmp(DrawFace(id), 24));
    Write(res / "icons" / "program.png", EncodePng(DrawProgramIcon(kProgramIconEdge)));
    Write(res / "icons" / "quillimer.png", EncodePng(DrawProgramIcon(kLargeIconEdge)));
    Write(res / "icons" / "dialog.png", EncodePng(DrawDialogIcon()));
    // The contact sheet is drawn only when a second argument names its file.
    if (argc == 3) Write(argv[2], EncodePng(ContactSheet()));
  } catch (const std::exception& e) {
    // Any exception, such as one from directory creation or Write, ends the run with one line on
    // standard error.
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
