/*
 * Dresses one doll category by category, with pictures along the way, then shows five more dolls
 * in the dress-up room. The first doll is dressed without a restart, so a picture can also show
 * what earlier calls put on.
 */
#include "support/dressup_moves.h"
#include "support/mainmenu_moves.h"
#include "tour/tour.h"

using namespace support;
using ribbon::Category;

namespace tour {
namespace {

void Wear(Tour& tour, Category category, int id) {
  GoToCategory(tour, category);
  TapThumbnail(tour, id);
  // Gives the tapped item time to appear before a picture or the next category.
  tour.Wait(0.6);
}

}  // namespace

void TourDressUp(Tour& tour) {
  QuickStart(tour);
  OpenDoll(tour, "mira");
  SkipToDressUp(tour);
  Wear(tour, Category::None, 1);
  tour.Shoot("pets");
  GoToCategory(tour, Category::dress);
  DragSlider(tour, "HueSlider", 0.42f);
  tour.Shoot("dress");
  Wear(tour, Category::top, 2);
  Wear(tour, Category::skirt, 3);
  tour.Shoot("separates");
  Wear(tour, Category::hair, 3);
  tour.Shoot("hair");
  Wear(tour, Category::eye, 2);
  tour.Shoot("eyes");
  Wear(tour, Category::hat, 2);
  Wear(tour, Category::glasses, 1);
  tour.Shoot("glasses");
  Wear(tour, Category::bag, 2);
  tour.Shoot("bag");

  for (const std::string_view doll : {"zuri", "hana", "poppy", "anika", "luna"}) {
    GoHome(tour);
    OpenDoll(tour, doll);
    SkipToDressUp(tour);
    // Luna is shown with the wings category open, the other four with dresses.
    GoToCategory(tour, doll == "luna" ? Category::wings : Category::dress);
    tour.Wait(0.6);
    tour.Shoot(doll);
  }
}

}  // namespace tour
