/*
 * Plays the vote stage of a contest until the gate closes the voting, then opens it again with a
 * rewarded ad. The ad network and the contest's stage are set before the game starts.
 */
#include "device/ads/ad_mob_stand_in.h"
#include "device/notifications_stand_in.h"
#include "support/contest_moves.h"
#include "support/mainmenu_moves.h"
#include "support/playing.h"
#include "support/services_moves.h"

namespace ribbon {
namespace {

using namespace support;
using testing::HasSubstr, testing::SizeIs;

using VoteStage = Playing;

TEST_F(VoteStage, ItsPhasesAreAnnouncedAndARewardedAdOpensItsGate) {
  ServeAdsOnlyFrom(*this, AdProvider::GoogleAdMob);
  Server().SetContest(1, server::Stage::Vote);
  QuickStart(*this);
  OpenContest(*this);
  // One dated notification, three reminders and two phases.
  EXPECT_THAT(device::NotificationsStandIn::Current().Scheduled(), SizeIs(6));

  for (int vote = 0; vote < 10; ++vote) Vote(*this, "Left");
  Tap("VotePanel/Watch");
  EXPECT_TRUE(device::AdMobStandIn::Current().IsShowing());
  // Starting the ad is not enough: the gate stays until the ad has been closed.
  EXPECT_TRUE(IsShown("VotePanel/Watch"));
  CloseAd(*this);
  EXPECT_FALSE(IsShown("VotePanel/Watch"));
  // The report reaches the server some time after the ad closes. Its adsType 1 stands for a
  // rewarded ad.
  WaitUntil("the report", [this] { return !Server().Requests("/controller/AdShow").empty(); });
  EXPECT_THAT(Server().Requests("/controller/AdShow").back().body, HasSubstr("\"adsType\":1"));
}

}  // namespace
}  // namespace ribbon
