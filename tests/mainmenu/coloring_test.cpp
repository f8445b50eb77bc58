/*
 * Checks that raising an event calls the handler connected to that event and not one connected to
 * another, and that reporting an event or starting the review flow leaves the log empty.
 */
#include "mainmenu/coloring/event_reporter.h"
#include "mainmenu/coloring/game_manager.h"
#include "mainmenu/coloring/native_rate_us.h"
#include "support/engine_test.h"

namespace ribbon::coloring {
namespace {

using ColoringRemnants = support::EngineTest;

TEST_F(ColoringRemnants, AnEventReachesOnlyItsOwnListenersAndNothingIsReported) {
  int hints = 0;
  GameManager::On(GameManager::Event::HintUsed).Connect(GameManager::Instance(), [&] { ++hints; });
  GameManager::Raise(GameManager::Event::PageReset);
  GameManager::Raise(GameManager::Event::HintUsed);
  EXPECT_EQ(hints, 1);

  Analytics::EventReporter::ReportEvent("page", "done");
  Await(NativeRateUs::InitReviewFlowAsync());
  EXPECT_TRUE(LogLines().empty());
}

}  // namespace
}  // namespace ribbon::coloring
