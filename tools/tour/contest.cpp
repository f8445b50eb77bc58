/*
 * Plays a whole contest: a doll is dressed and sent in, votes are cast, and the next week brings
 * the reward. The stages build on each other, since the server keeps its entries and votes while
 * SetContest moves it on and QuickStart brings the player back in.
 */
#include "support/contest_moves.h"
#include "support/dressup_moves.h"
#include "support/mainmenu_moves.h"
#include "tour/tour.h"

using namespace support;

namespace tour {
namespace {

void TapAndShoot(Tour& tour, std::string_view button, std::string_view name) {
  tour.Tap(button);
  tour.Wait(1);
  tour.Shoot(name);
}

void SendStage(Tour& tour) {
  QuickStart(tour);
  TapAndShoot(tour, "ContestButton", "invitation");
  TapAndShoot(tour, "contest/Info", "rules");
  tour.Tap("contest_info/Close");
  tour.Tap("contest/Close");

  OpenDoll(tour, "zuri");
  SkipToDressUp(tour);
  GoToCategory(tour, ribbon::Category::None);
  TapThumbnail(tour, 3);
  tour.Wait(1);
  tour.Shoot("locked-pet");
  tour.Tap("contest_prize/Ok");
  TapThumbnail(tour, 1);
  SkipToPhoto(tour);
  tour.Shoot("photo-screen");
  tour.Tap("BackgroundButton");
  TakePhoto(tour);
  tour.Shoot("photo-taken");
  tour.Wait(3);
  TapAndShoot(tour, "SendDollButton", "send");
  // Fails one request only, so that SendDoll further down gets through.
  tour.Server().SetFault(kContestEndpoint, Fault::Fail, 1);
  TapAndShoot(tour, "choose_doll/Send", "send-failed");
  // Takes the errors just provoked, or Play would find them at the end and count the leg as
  // failed.
  tour.TakeErrors();
  tour.Tap("choose_doll/Close");
  SendDoll(tour);
  tour.Wait(1);
  tour.Shoot("entered");
}

void VoteStage(Tour& tour) {
  tour.Server().SetContest(1, server::Stage::Vote);
  QuickStart(tour);
  OpenContest(tour);
  WaitForPair(tour);
  tour.Shoot("vote");
  for (int vote = 0; vote < 10; ++vote) Vote(tour, "Left");
  tour.Shoot("gate");
  TapAndShoot(tour, "LeadersTab", "leaders");
  TapAndShoot(tour, "Leader", "leader");
}

}  // namespace

void TourContest(Tour& tour) {
  SendStage(tour);
  VoteStage(tour);
  // Week 2 has to begin before QuickStart, for the reward is met on the way in.
  tour.Server().SetContest(2, server::Stage::Send);
  QuickStart(tour);
  tour.WaitFor("give_reward");
  tour.Wait(1);
  tour.Shoot("reward");
}

}  // namespace tour
