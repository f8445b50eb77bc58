#include "support/monkey.h"

#include <gmock/gmock.h>

namespace {

using Monkey = ::testing::TestWithParam<int>;

TEST_P(Monkey, BreaksNothing) {
  const support::MonkeyReport report =
      support::RunMonkey({.seed = std::uint64_t(GetParam()), .actions = 1000});
  EXPECT_THAT(report.failures, ::testing::IsEmpty());
  // A monkey that never got past the menu would prove little.
  EXPECT_THAT(report.aims, ::testing::Contains(::testing::Key(::testing::StartsWith("DressUp/"))));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Values(1, 2, 3), ::testing::PrintToStringParamName());

}  // namespace
