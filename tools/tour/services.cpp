#include "support/mainmenu_moves.h"
#include "support/services_moves.h"
#include "tour/tour.h"

namespace tour {
namespace {

void ShootTheWayHome(Tour& tour, std::string_view name) {
  tour.Wait(1);
  tour.Tap("HomeButton");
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
}

}  // namespace tour
