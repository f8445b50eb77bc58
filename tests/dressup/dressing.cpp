/*
 * Plays the dress-up scene on behalf of the tests: it opens a doll, taps through categories and
 * thumbnails as a player would, and reads the outcome from the doll's skeleton, its active items
 * and the thumbnail frames.
 */
#include "dressing.h"

#include "dressup/thumbnails/preview_frame.h"

using namespace ribbon;

namespace support {

void Dressing::Open(std::string_view name, std::function<void(DollDressUpDependencies&)> tamper) {
  aroundFrame = [&](const std::function<void()>& step) {
    step();
    // Runs once, after the first frame in which the doll exists. The exchange empties tamper, so
    // later frames skip it.
    if (tamper && FindObjectOfType<DollDressUp>()) std::exchange(tamper, nullptr)(Doll().dependencies);
  };
  OpenDoll(*this, name);
  // The hook refers to this call's parameter and must not outlive it.
  aroundFrame = nullptr;
  SkipToDressUp(*this);
}

void Dressing::Wear(Category category, int id) {
  GoToCategory(*this, category);
  TapThumbnail(*this, id);
}

Skeleton& Dressing::DollSkeleton() const {
  return Doll().node().GetComponent<SkeletonAnimation>()->GetSkeleton();
}

Ref<Pet> Dressing::CurrentPet() { return EventBus::Query(&IPetsController::CurrentCreatedPet); }

int Dressing::Worn(Category category) const {
  const auto item = Doll().GetActiveItem(category);
  // 0 stands for nothing worn.
  return item ? item->ID() : 0;
}

std::vector<std::string> Dressing::ShownSlots(std::string_view prefix) const {
  std::vector<std::string> names;
  for (const Ref<Slot>& slot : DollSkeleton().Slots()) {
    if (slot->HasAttachment() && slot->Name().starts_with(prefix)) names.push_back(slot->Name());
  }
  return names;
}

Color Dressing::ZoneColor(Category category, int zone) const {
  const auto item = Doll().GetActiveItem(category);
  if (item) {
    for (const SkeletonSlotWithColorData& entry : item->SlotsList) {
      // The first slot with the zone's number answers for the whole zone.
      if (entry.NumberColor == zone) return entry.Slot->GetColor();
    }
  }
  throw PlayError("she wears no such zone");
}

std::vector<int> Dressing::Selected() {
  std::vector<int> ids;
  for (const Ref<Node>& frame : FindAll("Thumbnails/Frame")) {
    if (frame->GetComponent<SpriteRenderer>()->GetSprite()->Name().ends_with("active"))
      ids.push_back(frame->GetComponent<PreviewFrame>()->PreviewBehaviour->PreviewItem().ID());
  }
  return ids;
}

bool Dressing::AreSlidersOpen() {
  // Gives the sliders time to finish moving before they are looked for.
  Wait(0.4);
  return TryPlaceOf(Find("HueSlider")).has_value();
}

void Dressing::TapPaletteButton(int id) {
  Tap(Thumbnail(*this, id).GetComponentsInChildren<PaletteButton>().at(0)->node());
}

}  // namespace support
