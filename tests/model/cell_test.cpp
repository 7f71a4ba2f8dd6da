#include <gtest/gtest.h>
#include "model/cField.h"
TEST(Cell, Placeholder) { quillimer::cField f; EXPECT_EQ(f.CellCount(), 1); }
