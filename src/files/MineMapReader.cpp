// The .fld reader: the text is scanned once, line ends are CR LF pairs, and
// the first line sets the width every later line end is checked against.
#include <string>

#include "files/MineMap.h"
#include "model/cField.h"

namespace quillimer {
namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';

MineMapResult Refuse(MineMapRule rule, std::size_t line, std::size_t column, std::string reason) {
  MineMapResult result;
  result.refusal = {rule, static_cast<int>(line), static_cast<int>(column), std::move(reason)};
  return result;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string ByteName(char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const auto byte = static_cast<unsigned char>(c);
  return std::string("byte 0x") + kHex[byte >> 4] + kHex[byte & 0xF];
}

// Where a line ended: its number and the column of its CR.
struct LineEnd {
  std::size_t line = 0;
  std::size_t column = 0;
};

}  // namespace

std::string MineMapRefusal::ToString() const {
  if (line == 0) return reason;
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason;
}

MineMapResult ReadMineMap(std::string_view text) {
  const std::size_t n = text.size();
  if (n > kMaxMineMapBytes) {
    return Refuse(MineMapRule::TooLarge, 0, 0,
                  "longer than the largest map (" + std::to_string(kMaxMineMapBytes) + " bytes)");
  }
  if (n == 0) return Refuse(MineMapRule::Empty, 1, 1, "the file is empty");

  std::vector<bool> mines;
  std::size_t width = 0;
  std::size_t rows = 0;
  std::size_t lineStart = 0;
  LineEnd firstOddLine;   // the first line whose length is not the width
  LineEnd lastRowAllowed;  // where the line past the last allowed row ended
  // The last byte is only ever read as the LF of a final CR LF, so one byte
  // after the last line end is ignored.
  std::size_t q = 0;
  while (q + 1 < n) {
    const std::size_t column = q - lineStart + 1;
    if (text[q] == kCr && text[q + 1] == kLf) {
      const std::size_t length = q - lineStart;
      if (rows == 0) width = length;
      ++rows;
      if (width == 0) return Refuse(MineMapRule::EmptyFirstLine, 1, 1, "the first line is empty");
      if (mines.size() % width != 0) {
        return Refuse(MineMapRule::RaggedLine, rows, column,
                      "line of " + std::to_string(length) + " characters ends where the data is not a whole number of " +
                          std::to_string(width) + "-character lines");
      }
      if (length != width && firstOddLine.line == 0) firstOddLine = {rows, column};
      if (rows == static_cast<std::size_t>(cField::kMaxYy) + 1) lastRowAllowed = {rows, column};
      q += 2;
      lineStart = q;
    } else if (IsDigit(text[q])) {
      mines.push_back(text[q] != '0');
      ++q;
    } else {
      return Refuse(MineMapRule::BadCharacter, rows + 1, column,
                    ByteName(text[q]) + " is neither a digit nor part of a CR LF line end");
    }
  }

  if (rows == 0) return Refuse(MineMapRule::NoLineEnd, 1, q + 1, "no CR LF line end");
  if (width < static_cast<std::size_t>(cField::kMinXx) || width > static_cast<std::size_t>(cField::kMaxXx)) {
    return Refuse(MineMapRule::WidthOutOfRange, 1, width + 1,
                  "the first line holds " + std::to_string(width) + " characters; a map is " +
                      std::to_string(cField::kMinXx) + " to " + std::to_string(cField::kMaxXx) + " wide");
  }
  if (rows > static_cast<std::size_t>(cField::kMaxYy)) {
    return Refuse(MineMapRule::TooManyRows, lastRowAllowed.line, lastRowAllowed.column,
                  std::to_string(rows) + " lines; a map has at most " + std::to_string(cField::kMaxYy));
  }
  if (mines.size() != width * rows) {
    const std::string counts = std::to_string(mines.size()) + " cells where " + std::to_string(rows) + " lines of " +
                               std::to_string(width) + " make " + std::to_string(width * rows);
    if (firstOddLine.line != 0) {
      return Refuse(MineMapRule::CountMismatch, firstOddLine.line, firstOddLine.column,
                    "line length differs from the first line's: " + counts);
    }
    return Refuse(MineMapRule::CountMismatch, rows + 1, n - lineStart + 1, "last line without CR LF: " + counts);
  }

  MineMapResult result;
  result.map = MineMap{static_cast<int>(width), static_cast<int>(rows), std::move(mines)};
  return result;
}

}  // namespace quillimer
