#include "files/MineMapFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "model/Error.h"
#include "model/cField.h"

namespace quillimer {
namespace {

MineMapResult Unreadable(const std::string& what) {
  MineMapResult result;
  result.refusal = {MineMapRule::Unreadable, 0, 0, what + ": " + std::strerror(errno)};
  return result;
}

int CntMines(const std::vector<bool>& mines) {
  int count = 0;
  for (bool mine : mines) count += mine ? 1 : 0;
  return count;
}

}  // namespace

MineMapResult LoadMineMapFile(const std::string& path) {
  errno = 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return Unreadable("cannot open the file");
  // One byte more than a map may have tells a too-long file apart.
  std::string text(kMaxMineMapBytes + 1, '\0');
  const std::size_t got = std::fread(text.data(), 1, text.size(), file.get());
  if (std::ferror(file.get())) return Unreadable("cannot read the file");
  text.resize(got);
  return ReadMineMap(text);
}

std::string WriteMineMap(cField& nField) {
  const int xx = nField.Xx();
  const int yy = nField.Yy();
  std::string text;
  text.reserve(static_cast<std::size_t>(yy) * static_cast<std::size_t>(xx + 2));
  for (int y = 0; y < yy; ++y) {
    for (int x = 0; x < xx; ++x) {
      const cCell* cell = nField.Cell(y * xx + x);
      if (cell == nullptr) throw errors::Cell();
      text += cell->Mine() ? '1' : '0';
    }
    text += "\r\n";
  }
  return text;
}

std::unique_ptr<cField> BuildField(const MineMap& map, const std::string& Tag) {
  auto field = std::make_unique<cField>();
  field->SetXx(map.Xx);
  field->SetYy(map.Yy);
  const int count = map.Xx * map.Yy;
  if (field->Xx() != map.Xx || field->Yy() != map.Yy || map.Mines.size() != static_cast<std::size_t>(count)) {
    throw errors::Size();
  }
  field->RedimCell();
  for (int i = 0; i < count; ++i) {
    field->Cell(i)->Init(i, field->Xx(), map.Mines[static_cast<std::size_t>(i)]);
    field->SetNgh(i);
  }
  field->CntNr();
  field->CntO();
  field->SetMTot(CntMines(map.Mines));
  field->CntM();
  field->Mouse = 0;
  field->LastMouse = 0;
  field->Index0 = -1;
  field->Tag = Tag;
  return field;
}

}  // namespace quillimer
