/*
 * Goes through the skin care tables with one doll, then takes one picture each of five others.
 * Acne, dirt and hairs are photographed with a tool on one of them before the helpers treat the
 * rest; the mask is photographed between its sweeps.
 */
#include "support/mainmenu_moves.h"
#include "support/skincare_moves.h"
#include "tour/tour.h"

using namespace support;

namespace tour {
namespace {

void ShootToolAt(Tour& tour, std::string_view tool, std::string_view blemish, double seconds) {
  PickUp(tour, tool);
  // The position is read once, before the tool reaches the blemish and may change it.
  const engine::Vec2 spot(tour.Find(blemish).Position());
  // Starts one unit away, so that the tool moves onto the spot: for (2, 3) it aims at (2, 2), then
  // at (2, 3).
  Aim(tour, spot - engine::Vec2(0, 1));
  Aim(tour, spot);
  tour.Wait(seconds);
  tour.Shoot(tool);
  PutDown(tour);
}

void ShootMask(Tour& tour) {
  tour.Shoot("third-table");
  PickUp(tour, "Brush");
  SweepFace(tour, 0.5f);
  tour.Shoot("Brush");
  // The sweep with 0.5 served the picture; this one, at the default, comes before the brush is put
  // down.
  SweepFace(tour);
  PutDown(tour);
  PickUp(tour, "Shower");
  SweepFace(tour, 0.3f);
  tour.Wait(0.4);
  tour.Shoot("Shower");
  SweepFace(tour);
  PutDown(tour);
}

}  // namespace

void TourSkinCare(Tour& tour) {
  QuickStart(tour);
  OpenDoll(tour, "mira");
  tour.Wait(0.5);
  tour.Shoot("first-table");
  tour.Tap("Tools/Cream");
  tour.Shoot("hop");
  tour.Wait(1);
  ShootToolAt(tour, "Cream", "Acne", 0.25);
  ShootToolAt(tour, "Cotton", "Dirt", 0.05);
  TreatAcne(tour);
  WipeDirt(tour);
  tour.Shoot("shine");

  NextTable(tour);
  ShootToolAt(tour, "Tweezers", "Hair", 0.03);
  PluckHairs(tour);
  for (const std::string_view tool : {"Patches", "Cucumber"}) {
    CoverEyes(tour, tool);
    tour.Wait(0.3);
    tour.Shoot(tool);
    tour.Wait(4);
  }

  NextTable(tour);
  ShootMask(tour);
  tour.Wait(1.5);
  tour.Shoot("blush");

  for (const std::string_view doll : {"zuri", "hana", "poppy", "anika", "luna"}) {
    GoHome(tour);
    OpenDoll(tour, doll);
    tour.Wait(0.3);
    tour.Shoot(doll);
  }
}

}  // namespace tour
