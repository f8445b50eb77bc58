/*
 * Photographs the windows met at start-up, the settings and two pop-ups. Start-up is played twice:
 * first as far as the privacy window, then in full with a consent status in the settings.
 */
#include "core/events/navigation_events.h"
#include "support/mainmenu_moves.h"
#include "support/skincare_moves.h"
#include "tour/tour.h"

using namespace ribbon;

namespace tour {

void TourWindows(Tour& tour) {
  tour.Launch();
  tour.Wait(0.5);
  tour.Shoot("age");
  tour.Tap("age/Yes");
  tour.WaitFor("privacy");
  tour.Wait(0.3);
  tour.Shoot("privacy");

  // Set only now, so that the first launch shows the privacy window without it.
  tour.options.settings = R"({"consentStandIn": {"status": "Required"}})";
  support::StartUp(tour);
  tour.Tap("SettingsButton");
  tour.Tap("Settings/Sounds");
  tour.Shoot("settings");
  tour.Tap("Settings/Language");
  tour.Shoot("languages");
  tour.TapAt({5, 5});
  tour.Tap("Settings/Close");

  // The two that follow are called by name: the other legs show the way to them.
  support::OpenDoll(tour);
  support::NextTable(tour);
  EventBus::Send(&IPopUpManager::OnCallPopUp, PopUpName::FailConnection);
  tour.Wait(0.1);
  tour.Shoot("connection");
  // Closed before the second window is called, or it could still be up in the next picture.
  EventBus::RaiseEvent<IPopUpManager>([](auto& windows) { windows.OnClosePopUp(PopUpName::FailConnection); });
  EventBus::Send(&IPopUpManager::OnCallPopUp, PopUpName::StartOverPopUp);
  tour.Wait(0.1);
  tour.Shoot("start_over");
}

}  // namespace tour
