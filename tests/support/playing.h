#pragma once

#include <gmock/gmock.h>

#include "support/player.h"

namespace support {

// A scenario: set `options`, call `Launch`, and play. It fails on any error line that it did not take.
class Playing : public ::testing::Test, public Player {
 protected:
  void TearDown() override {
    Quit();
    EXPECT_THAT(TakeErrors(), ::testing::IsEmpty()) << "unexpected error lines";
  }
};

}  // namespace support
