/*
 * Plays the game through its own controls, as a finger would, for the figures that need a whole
 * play or a dressed doll. Only what runs inside the player's Time is returned as samples, so
 * start-up and the opening of a doll are played but left out. The moves follow the game's order of
 * screens: menu, skin care, dress-up, photo and home.
 */
#include "bench/plays.h"

#include "navigation/screens/shown_screen.h"
#include "support/contest_moves.h"
#include "support/dressup_moves.h"
#include "support/mainmenu_moves.h"
#include "support/skincare_moves.h"

using namespace support;
using ribbon::Category;

namespace bench {
namespace {

// The second in the list; but all pets after the first are prizes.
std::size_t FreeItemOf(Category category) { return category == Category::None ? 0 : 1; }

// A shorter list gives its last item: place 1 in a list of one becomes 0. An empty list makes at()
// throw.
void Wear(Player& player, Category category, std::size_t placeInList) {
  GoToCategory(player, category);
  const std::vector<int> items = ListedItems(player);
  TapThumbnail(player, items.at(std::min(placeInList, items.size() - 1)));
}

void DressUp(Player& player) {
  for (const Category category : Categories()) {
    Wear(player, category, FreeItemOf(category));
    if (player.IsShown("HueSlider") && player.TryPlaceOf(player.Find("HueSlider/Handle")))
      DragSlider(player, "HueSlider", 0.4f);
  }
  Wear(player, Category::dress, 2);
}

}  // namespace

Samples PlayThrough(BenchPlayer& player) {
  player.Launch();
  FinishStartUp(player);
  Samples frames = player.Time([&] {
    SwipeTo(player, "hana");
    SwipeTo(player, "mira");
  });
  OpenCentredDoll(player);
  const Samples rest = player.Time([&] {
    TreatFace(player);
    SkipToDressUp(player);
    DressUp(player);
    SkipToPhoto(player);
    TakePhoto(player);
    GoHome(player);
  });
  frames.insert(frames.end(), rest.begin(), rest.end());
  player.ThrowIfErrors();
  return frames;
}

// The press comes before the timing, so the first frame counted follows the release.
Samples OpenCentredDoll(BenchPlayer& player) {
  player.Press(player.PlaceOf(CarouselNode(CentredDoll())));
  return player.Time([&] {
    player.Release();
    player.WaitUntil("skin care", [] { return ribbon::ShownScreen() == ribbon::SceneNames::SkinCare; });
  });
}

void WearEverything(BenchPlayer& player) {
  for (const Category category : Categories()) {
    const bool replacesDress = category == Category::dress || category == Category::top ||
                               category == Category::skirt || category == Category::pants;
    if (!replacesDress) Wear(player, category, FreeItemOf(category));
  }
}

}  // namespace bench
