/*
 * Moves mine maps between files and boards. LoadMineMapFile checks that the path is a regular file
 * before and after opening it. It reads at most one byte past the largest map and leaves parsing
 * to ReadMineMap. WriteMineMap turns a board's cells back into '0'/'1' rows ending in CR LF.
 * BuildField makes a new covered board from a MineMap and sets every cell and its neighbours
 * before taking the counts.
 */
#include "files/MineMapFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/Descriptor.h"
#include "model/Error.h"
#include "model/cField.h"

namespace quillimer {
namespace {

MineMapResult Unreadable(const std::string& what) {
  MineMapResult result;
  result.refusal = {MineMapRule::Unreadable, 0, 0, what + ": " + std::strerror(errno), errno};
  return result;
}

MineMapResult NotAFile(mode_t mode) {
  MineMapResult result;
  // The reason tells a folder apart from other non-regular files such as pipes or devices.
  result.refusal = {MineMapRule::NotAFile, 0, 0, S_ISDIR(mode) ? "a folder, not a file" : "not a regular file"};
  return result;
}

int CntMines(const std::vector<bool>& mines) {
  int count = 0;
  for (bool mine : mines) count += mine ? 1 : 0;
  return count;
}

}  // namespace

MineMapResult LoadMineMapFile(const std::string& path) {
  // A pipe would wait for a writer, a device might never end: only a regular
  // file is opened, and the open itself cannot block.
  struct stat info {};
  // errno is cleared so that Unreadable reports the error of this call.
  errno = 0;
  if (::stat(path.c_str(), &info) != 0) return Unreadable("cannot open the file");
  if (!S_ISREG(info.st_mode)) return NotAFile(info.st_mode);
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file) return Unreadable("cannot open the file");
  // Whatever was swapped in between the look and the open is looked at again.
  if (::fstat(file.get(), &info) != 0) return Unreadable("cannot read the file");
  if (!S_ISREG(info.st_mode)) return NotAFile(info.st_mode);
  // One byte more than a map may have tells a too-long file apart.
  std::string text(kMaxMineMapBytes + 1, '\0');
  std::size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = ::read(file.get(), text.data() + got, text.size() - got);
    // A read cut short by a signal is retried, not treated as an error.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Unreadable("cannot read the file");
    // A read of zero bytes means end of file.
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  // A file with more than kMaxMineMapBytes bytes keeps one extra byte here, which makes
  // ReadMineMap refuse it as TooLarge.
  text.resize(got);
  return ReadMineMap(text);
}

std::string WriteMineMap(cField& nField) {
  const int xx = nField.Xx();
  const int yy = nField.Yy();
  std::string text;
  // Each row is xx digits plus CR LF: a 9 x 9 board takes 99 bytes.
  text.reserve(static_cast<std::size_t>(yy) * static_cast<std::size_t>(xx + 2));
  for (int y = 0; y < yy; ++y) {
    for (int x = 0; x < xx; ++x) {
      const cCell* cell = nField.Cell(y * xx + x);
      // A missing cell throws errors::Cell rather than writing a short file.
      if (cell == nullptr) throw errors::Cell();
      text += cell->Mine() ? '1' : '0';
    }
    text += "\r\n";
  }
  return text;
}

std::unique_ptr<cField> BuildField(const MineMap& map, const std::string& Tag, Random& random) {
  auto field = std::make_unique<cField>(random);
  field->SetXx(map.Xx);
  field->SetYy(map.Yy);
  const int count = map.Xx * map.Yy;
  // The width and height are read back from the field after setting them. A size the field did not
  // take as given, or a mine list of the wrong length, throws errors::Size.
  if (field->Xx() != map.Xx || field->Yy() != map.Yy || map.Mines.size() != static_cast<std::size_t>(count)) {
    throw errors::Size();
  }
  field->RedimCell();
  // Each cell is set up and its neighbours are linked before the counts below are taken over the
  // whole board.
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
