/*
 * Shows the start of the game from the age question to opening a doll. Doll downloads are held
 * back at first to catch the placeholder, then let through to catch the arrival.
 */
#include "support/mainmenu_moves.h"
#include "tour/tour.h"

namespace tour {

void TourMainMenu(Tour& tour) {
  tour.options.settings = R"({"consentStandIn": {"status": "Required"}})";
  tour.options.networkMillisPerFrame = 1;
  // Set before Launch, so that no doll request slips through first.
  tour.Server().SetFault("/bundles/dolls", support::Fault::Stall);
  tour.Launch();
  tour.Wait(1);
  tour.Shoot("age");
  tour.Tap("age/Yes");
  tour.Wait(1.7);
  tour.Shoot("logo");
  tour.WaitFor("ConsentForm");
  tour.Wait(0.3);
  tour.Shoot("consent");
  support::FinishStartUp(tour);
  tour.Wait(0.8);
  tour.Shoot("spin");
  support::WaitForCarousel(tour);
  tour.Shoot("menu");
  support::SwipeTo(tour, "anika");
  tour.Shoot("placeholder");

  // Stalled requests end in a 500 here, so the doll can arrive only with a fresh request.
  tour.Server().ClearFaults();
  tour.options.networkMillisPerFrame = support::PlayerOptions().networkMillisPerFrame;
  support::WaitForDownloadOf(tour, "anika");
  tour.Wait(0.3);
  tour.Shoot("arrival");
  support::SwipeTo(tour, "mira");
  tour.Wait(1);
  tour.Shoot("mira");
  tour.Tap(support::CarouselNode("mira"));
  tour.Shoot("opening");
}

}  // namespace tour
