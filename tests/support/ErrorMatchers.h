#pragma once

#include <gtest/gtest.h>

#include "model/Error.h"

// Expects the statement to fail with the core's error of that number and
// description.
#define EXPECT_CORE_ERROR(statement, number, description)                  \
  do {                                                                     \
    try {                                                                  \
      statement;                                                           \
      ADD_FAILURE() << "expected error " << (number) << ", got none";      \
    } catch (const ::quillimer::Error& error) {                            \
      EXPECT_EQ(error.Number(), (number));                                 \
      EXPECT_EQ(error.Description(), (description));                       \
    }                                                                      \
  } while (false)
