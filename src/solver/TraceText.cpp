/*
 * Builds the solver's trace texts as strings: floats rendered in plain decimal, the description of
 * a pair with its arrangements and per-position mine counts, and the lines framing an automatic
 * completion. Multi-line texts are joined with kNewLine and carry no trailing line break.
 */
#include "solver/TraceText.h"

#include <cstdio>
#include <cstdlib>

#include "solver/cCompute.h"

namespace quillimer {
namespace {

constexpr const char* kNewLine = "\r\n";

std::string IndexList(const std::vector<int>& indexes) {
  std::string text;
  for (int i : indexes) text += std::to_string(i) + " ";
  return text;
}

std::string Place(int index, int x, int y) {
  return std::to_string(index) + "  x,y: " + std::to_string(x) + "," + std::to_string(y);
}

}  // namespace

std::string TraceNumber(float value) {
  // Negative zero also compares equal here, so it prints as 0 rather than -0.
  if (value == 0) return "0";
  // Seven significant digits as d.dddddde+XX, then written out in full.
  char scientific[32];
  std::snprintf(scientific, sizeof scientific, "%.6e", static_cast<double>(value));
  std::string text(scientific);
  const std::string::size_type e = text.find('e');
  // atoi reads the signed exponent after e, such as +03 giving 3.
  const int exponent = std::atoi(text.c_str() + e + 1);
  std::string sign;
  std::string digits;
  for (std::string::size_type i = 0; i < e; ++i) {
    if (text[i] == '-') sign = "-";
    if (text[i] >= '0' && text[i] <= '9') digits += text[i];
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // For 0.00125, 1.250000e-03 gives digits 125 and exponent -3, so two zeros follow the point:
  // 0.00125.
  if (exponent < 0) return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  const auto whole = static_cast<std::size_t>(exponent) + 1;
  // For 1500 the digits are 15 with exponent 3, so four whole digits are padded to 1500. For 12.5
  // the digits are 125 with two whole digits, so it falls through and is split to 12.5.
  if (digits.size() <= whole) return sign + digits + std::string(whole - digits.size(), '0');
  return sign + digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string P1Trace(int p1, int x, int y, const std::vector<int>& l1, int r1, const std::vector<int>& partners) {
  std::string text = "-- 2 ----------------------";
  text += kNewLine;
  text += "-- P1: " + Place(p1, x, y) + kNewLine;
  text += "P1Un: " + IndexList(l1) + kNewLine;
  text += "P1Nr: " + std::to_string(r1) + kNewLine;
  text += "P2Li: " + IndexList(partners);
  return text;
}

std::string PairTrace(int p2, int x, int y, const std::vector<int>& l2, int r2, const std::vector<int>& u,
                      const std::vector<int>& sol, const std::vector<int>& counts) {
  const auto n = static_cast<int>(u.size());
  std::string text = "-- P2: " + Place(p2, x, y) + kNewLine;
  text += "P2Un: " + IndexList(l2) + kNewLine;
  text += "P2Nr: " + std::to_string(r2) + kNewLine;
  text += "P12Un(" + std::to_string(n) + ")" + kNewLine;
  // The first Sol line gives the highest arrangement over n positions; the second gives the
  // highest index of those listed.
  text += "Sol(" + std::to_string((1 << n) - 1) + ")" + kNewLine;
  text += "Sol(" + std::to_string(sol.size() - 1) + ")";
  for (std::size_t i = 0; i < sol.size(); ++i) {
    text += kNewLine + std::to_string(i) + ": ";
    // Bit 0, for U[0], is written first: arrangement 6 over three positions reads 011.
    for (int j = 0; j < n; ++j) text += (sol[i] >> j & 1) != 0 ? '1' : '0';
  }
  for (int j = 0; j < n; ++j) {
    text += kNewLine;
    text += "P:" + std::to_string(u[j]) + "\t" + std::to_string(sol.size()) + " Ch: " + std::to_string(counts[j]);
  }
  return text;
}

std::string StartTrace(const char* script, float time) {
  return std::string(script) + kNewLine + ":time: " + TraceNumber(time) + "\t:Sum: 0";
}

std::string PassTrace(int mode, float duration, float time, int sumBefore) {
  // Any mode other than Simple is labelled as the advanced pass.
  const char* name = mode == Mode::Simple ? "=Comp1: " : "=Comp2: ";
  return name + TraceNumber(duration) + kNewLine + ":time: " + TraceNumber(time) + "\t:Sum: " +
         std::to_string(sumBefore);
}

}  // namespace quillimer
