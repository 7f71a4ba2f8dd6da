// The due cells of a pass: a bit set walked in ascending order, with a
// second level that lets the walk pass over empty stretches.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "solver/CellSet.h"

namespace quillimer {
namespace {

// Walks the whole set from 0 and from every index, as a pass does.
void ExpectSame(const CellSet& set, const std::set<int>& expected, int count) {
  for (int from = 0; from <= count; ++from) {
    const auto next = expected.lower_bound(from);
    ASSERT_EQ(set.Next(from), next == expected.end() ? -1 : *next) << "from " << from;
  }
}

TEST(CellSet, FollowsInsertsAndErasesAcrossWordsAndSummaryWords) {
  // Sizes below, at and past one word and one summary word (64 * 64 cells),
  // and the largest board.
  for (int count : {1, 63, 64, 65, 4095, 4096, 4097, 9000, 42330}) {
    SCOPED_TRACE("count " + std::to_string(count));
    CellSet set(count);
    std::set<int> expected;
    for (int i = 0; i < count; ++i) expected.insert(i);
    ExpectSame(set, expected, count);

    std::mt19937 random(static_cast<std::uint32_t>(count));
    std::uniform_int_distribution<int> cell(0, count - 1);
    // Empty it nearly, so that long empty stretches appear, then refill ranges.
    for (int k = 0; k < count * 2; ++k) {
      const int i = cell(random);
      set.Erase(i);
      expected.erase(i);
    }
    ExpectSame(set, expected, count);
    // Ranges go in only where within holds them: every third cell is out.
    CellSet within(count);
    for (int i = 0; i < count; i += 3) within.Erase(i);
    for (int k = 0; k < 20; ++k) {
      const int first = cell(random);
      const int last = std::min(count - 1, first + cell(random) % 200);
      set.InsertRange(first, last, within);
      for (int i = first; i <= last; ++i) {
        if (i % 3 != 0) expected.insert(i);
      }
      const int gone = cell(random);
      set.Erase(gone);
      expected.erase(gone);
    }
    ExpectSame(set, expected, count);
    for (int i = 0; i < count; ++i) set.Erase(i);
    EXPECT_EQ(set.Next(0), -1);
  }
}

}  // namespace
}  // namespace quillimer
