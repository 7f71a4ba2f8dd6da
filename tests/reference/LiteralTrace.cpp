/*
 * Builds the two trace texts of the literal analysis as lines joined by CR LF. LiteralP1Trace
 * gives a first cell with its covered cells, its count and its partners. LiteralPairTrace gives a
 * partner, the sizes of the arrangement list before and after filtering, each kept arrangement as
 * bits, and each union cell's count. Spaced and Joined fix the exact spacing, so texts can be
 * compared character for character.
 */
#include "LiteralTrace.h"

#include "model/cField.h"

namespace quillimer::reference {
namespace {

// Each entry followed by one space.
std::string Spaced(const std::vector<int>& entries) {
  std::string text;
  for (int entry : entries) {
    text += std::to_string(entry);
    text += ' ';
  }
  return text;
}

// Lines joined by CR LF, none after the last.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

std::string Where(cField& field, int index) {
  const cCell& cell = *field.Cell(index);
  // Two spaces separate the index from "x,y:".
  return std::to_string(index) + "  x,y: " + std::to_string(cell.X()) + "," + std::to_string(cell.Y());
}

}  // namespace

std::string LiteralP1Trace(cField& field, int p1, const std::vector<int>& l1, int r1,
                           const std::vector<int>& partners) {
  return Joined({
      "-- 2 ----------------------",
      "-- P1: " + Where(field, p1),
      "P1Un: " + Spaced(l1),
      "P1Nr: " + std::to_string(r1),
      "P2Li: " + Spaced(partners),
  });
}

std::string LiteralPairTrace(cField& field, int p2, const std::vector<int>& l2, int r2, const std::vector<int>& u,
                             const std::vector<int>& all, const std::vector<int>& sol,
                             const std::vector<int>& counts) {
  const std::size_t n = u.size();
  std::vector<std::string> lines{
      "-- P2: " + Where(field, p2),
      "P2Un: " + Spaced(l2),
      "P2Nr: " + std::to_string(r2),
      "P12Un(" + std::to_string(n) + ")",
      "Sol(" + std::to_string(all.size() - 1) + ")",
      "Sol(" + std::to_string(sol.size() - 1) + ")",
  };
  for (std::size_t i = 0; i < sol.size(); ++i) {
    std::string bits;
    // Bit 0 is written first, so the leftmost digit belongs to u[0]; for example, 5 with n = 4
    // becomes "1010".
    for (std::size_t j = 0; j < n; ++j) bits += ((sol[i] >> j) & 1) == 1 ? "1" : "0";
    lines.push_back(std::to_string(i) + ": " + bits);
  }
  for (std::size_t j = 0; j < n; ++j) {
    // Every line repeats the kept-arrangement count after a tab, followed by that cell's count.
    lines.push_back("P:" + std::to_string(u[j]) + "\t" + std::to_string(sol.size()) + " Ch: " +
                    std::to_string(counts[j]));
  }
  return Joined(lines);
}

}  // namespace quillimer::reference
