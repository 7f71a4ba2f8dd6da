/*
 * Looks up the compiled-in bitmaps by numeric id with a linear search over the table that
 * Data::Bitmaps returns, and passes the three icon spans straight through.
 */
#include "Pictures.h"

#include <algorithm>
#include <string>

#include "PicturesData.h"
#include "model/Error.h"

namespace quillimer::Pictures {

namespace {
// Gives a pointer into that table, or null when no entry has the id; if an id appears twice, the
// first entry wins.
const Data::Resource* Find(int id) {
  const auto bitmaps = Data::Bitmaps();
  const auto found = std::find_if(bitmaps.begin(), bitmaps.end(), [id](const Data::Resource& r) { return r.id == id; });
  return found == bitmaps.end() ? nullptr : &*found;
}
}  // namespace

bool Exists(int id) { return Find(id) != nullptr; }

std::span<const std::uint8_t> Bitmap(int id) {
  const Data::Resource* resource = Find(id);
  // Bitmap turns a missing id into Error 326 naming the id, where Exists only answers false.
  if (resource == nullptr) throw Error(326, "Resource with identifier '" + std::to_string(id) + "' not found");
  return resource->bytes;
}

std::span<const std::uint8_t> ProgramIcon() { return Data::ProgramIcon(); }
std::span<const std::uint8_t> ProgramIconLarge() { return Data::ProgramIconLarge(); }
std::span<const std::uint8_t> DialogIcon() { return Data::DialogIcon(); }

}  // namespace quillimer::Pictures
