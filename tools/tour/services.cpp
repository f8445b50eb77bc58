/*
 * Brings up the ads: a full-screen one from each of two providers on the way home, then a
 * promotion among the dress-up items. Ad sources and configuration are changed before each
 * QuickStart, so that the game starts with them.
 */
#include "support/dressup_moves.h"
#include "support/mainmenu_moves.h"
#include "support/services_moves.h"
#include "tour/tour.h"

namespace tour {
namespace {

void ShootTheWayHome(Tour& tour, std::string_view name) {
  tour.Wait(1);
  tour.Tap("HomeButton");
  // The moment an ad comes up is not fixed, so a condition is awaited instead of a set time.
  tour.WaitUntil("an ad", [&] { return support::IsAdShown(tour); });
  tour.Wait(0.3);
  tour.Shoot(name);
  support::WaitForHome(tour);
}

}  // namespace

void TourServices(Tour& tour) {
  support::ServeAdsOnlyFrom(tour, ribbon::AdProvider::GoogleAdMob);
  support::QuickStart(tour);
  support::OpenDoll(tour);
  ShootTheWayHome(tour, "test_ad");

  support::ServeAdsOnlyFrom(tour, ribbon::AdProvider::CrossPromo);
  support::QuickStart(tour);
  support::OpenDoll(tour);
  ShootTheWayHome(tour, "full_screen_promotion");

  support::EditMainConfig(tour, [](ribbon::MainGameConfig& main) { main.itemListFrequency = 2; });
  support::QuickStart(tour);
  support::OpenDoll(tour);
  support::SkipToDressUp(tour);
  tour.Shoot("promotion_cell");
  tour.Tap("Promotion");
  tour.Shoot("promotion_cell_loading");
}

}  // namespace tour
