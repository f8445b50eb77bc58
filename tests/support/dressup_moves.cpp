/*
 * Finds its way through the dress-up pages by reading the doll's category plan and the nodes on
 * screen, then taps or drags as a player would. `GoToCategory` compares page numbers from the plan
 * to choose an arrow, and `TapThumbnail` relies on `Thumbnail` to scroll the item into reach. A
 * missing category, button or thumbnail ends in a `PlayError`.
 */
#include "support/dressup_moves.h"

#include <algorithm>
#include <cmath>

#include "dressup/doll_dress_up.h"
#include "dressup/pages/middle_button.h"
#include "dressup/thumbnails/preview_frame.h"
#include "engine/draw/camera.h"
#include "engine/ui/scroll_rect.h"
#include "navigation/screens/shown_screen.h"

using namespace engine;
using namespace ribbon;

namespace support {
namespace {

constexpr double kPageTurnSeconds = 0.6;
// Bounds both the taps in `SkipTo` and the drags in `Thumbnail`, so that neither can loop for
// ever.
constexpr int kMostSteps = 30;

const std::vector<CategoryWithButtons>& Plan() {
  return FindObjectOfType<DollDressUp>()->dependencies.dollItemCategories->categories;
}

int PageOf(Category category) {
  const auto button = std::ranges::find(Plan(), category, &CategoryWithButtons::category);
  if (button == Plan().end()) throw PlayError("she has no " + std::string(EnumName(category)));
  return button->onWhichScreen;
}

Category CategoryOf(const Ref<Node>& button) { return button->GetComponent<MiddleButton>()->GetCategory(); }
int IdOf(const Ref<Node>& frame) {
  return frame->GetComponent<PreviewFrame>()->PreviewBehaviour->PreviewItem().ID();
}

void SkipTo(Player& player, SceneNames screen) {
  // The screen is checked before each tap, so a player who is already there taps nothing and only
  // waits out the page turn.
  for (int step = 0; ShownScreen() != screen; ++step) {
    if (step == kMostSteps) throw PlayError("the next button leads nowhere");
    player.Tap("NextButton");
  }
  player.Wait(kPageTurnSeconds);
}

}  // namespace

void SkipToDressUp(Player& player) { SkipTo(player, SceneNames::DressUp); }
void SkipToPhoto(Player& player) { SkipTo(player, SceneNames::ScreenShot); }

std::vector<Category> Categories() {
  std::vector<Category> categories;
  for (const CategoryWithButtons& button : Plan()) categories.push_back(button.category);
  return categories;
}

void GoToCategory(Player& player, Category category) {
  // The button found tells which page is open. From page 1 to a category on page 3 the difference
  // is 2, so "NextPage" is tapped twice; from 3 to 1 it is -2, which taps "PreviousPage" twice.
  const int pages = PageOf(category) - PageOf(CategoryOf(&player.Find("CategoryButton")));
  for (int turn = 0; turn < std::abs(pages); ++turn) {
    player.Tap(pages > 0 ? "NextPage" : "PreviousPage");
    player.Wait(kPageTurnSeconds);
  }
  for (const Ref<Node>& button : player.FindAll("CategoryButton")) {
    if (CategoryOf(button) == category) return player.Tap(*button);
  }
  throw PlayError("the page lacks " + std::string(EnumName(category)));
}

std::vector<int> ListedItems(Player& player) {
  std::vector<int> ids;
  for (const Ref<Node>& frame : player.FindAll("Thumbnails/Frame")) ids.push_back(IdOf(frame));
  return ids;
}

Node& Thumbnail(Player& player, int id) {
  const std::vector<Ref<Node>> frames = player.FindAll("Thumbnails/Frame");
  const auto frame = std::ranges::find(frames, id, IdOf);
  if (frame == frames.end()) throw PlayError("there is no thumbnail " + std::to_string(id));
  const Ref<ScrollRect> list = player.Find("Thumbnails").GetComponent<ScrollRect>();
  // Half a unit inside the right edge of the view. The test on the absolute x takes the view to be
  // centred on 0: with an edge at 4.5, a frame at 6 or at -6 is still out of reach.
  const float edge = Camera::Main()->WorldRect().max.x - 0.5f;
  for (int drag = 0; drag < kMostSteps && std::abs((*frame)->Position().x) > edge; ++drag) {
    // A frame too far right is brought in by a drag from 2 to -2, one too far left by the reverse.
    // The position is read anew for each drag, once the list has come to rest.
    const Vec2 from((*frame)->Position().x > 0 ? 2 : -2, (*frame)->Position().y);
    player.Drag(player.ToScreen(from), player.ToScreen({-from.x, from.y}), 0.5);
    player.WaitUntil("the list's rest", [&] { return !list->IsMoving(); });
  }
  return **frame;
}

void TapThumbnail(Player& player, int id) { player.Tap(Thumbnail(player, id)); }

void DragSlider(Player& player, std::string_view slider, float value) {
  const Rect bar = player.Find(slider).GetComponent<BoxCollider2D>()->Bounds();
  const Vec2 handle(player.Find(std::string(slider) + "/Handle").Position());
  player.Press(player.ToScreen(handle));
  // By way of the far end, so that it is a drag however near the value is.
  player.MoveTo(player.ToScreen({handle.x, handle.y > bar.Center().y ? bar.min.y : bar.max.y}), 0.1);
  // On a bar from -2 to 2, a value of 0.75 releases the handle at 1.
  player.MoveTo(player.ToScreen({handle.x, std::lerp(bar.min.y, bar.max.y, value)}), 0.1);
  player.Release();
}

}  // namespace support
