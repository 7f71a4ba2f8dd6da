/*
 * Builds test boards from text pictures on one generator seeded with 1. BuildBoard first lays
 * every mine and neighbour link and runs the board's counts. A second pass then uncovers or flags
 * cells through the same Check calls that play uses, and the flags are recounted.
 */
#include "BoardBuilder.h"

#include <stdexcept>

#include "model/BoardText.h"
#include "model/CellStatus.h"

namespace quillimer::testing {
namespace {

// Flagged and exploded cells are mines too, so they count toward MTot.
bool IsMine(char c) { return c == '*' || c == 'F' || c == 'x'; }


}  // namespace

Random& TestRandom() {
  static Random random(1);
  return random;
}

std::unique_ptr<cField> BuildBoard(const std::vector<std::string_view>& rows, GameClock clock) {
  if (rows.empty()) throw std::invalid_argument("a board needs rows");
  auto field = std::make_unique<cField>(TestRandom(), std::move(clock));
  const int xx = static_cast<int>(rows.front().size());
  const int yy = static_cast<int>(rows.size());
  field->SetXx(xx);
  field->SetYy(yy);
  // A size that the setters do not keep as given is reported rather than built.
  if (field->Xx() != xx || field->Yy() != yy) throw std::invalid_argument("board size out of range");
  field->RedimCell();
  int mines = 0;
  for (int i = 0; i < xx * yy; ++i) {
    // at throws std::out_of_range when a row is shorter than the first; characters past the first
    // row's width are ignored.
    const char c = rows[i / xx].at(i % xx);
    field->Cell(i)->Init(i, xx, IsMine(c));
    field->SetNgh(i);
    mines += IsMine(c) ? 1 : 0;
  }
  field->CntNr();
  field->CntO();
  field->SetMTot(mines);
  for (int i = 0; i < xx * yy; ++i) {
    const char c = rows[i / xx][i % xx];
    cCell& cell = *field->Cell(i);
    if (c == 'o' || c == 'x') cell.Check(CheckAction::Uncover, *field);
    if (c == 'F' || c == 'f') cell.Check(CheckAction::ToggleFlag, *field);
  }
  field->CntM();
  field->Index0 = -1;
  return field;
}

std::string Picture(cField& field) {
  std::string text;
  for (const std::string& row : BoardRows(field)) text += row + "\n";
  return text;
}

}  // namespace quillimer::testing
