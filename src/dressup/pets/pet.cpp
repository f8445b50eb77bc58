/*
 * Brings a pet's skeleton to life, both beside the doll and in a window. Awake wraps the skeleton
 * in the shared _figure and starts it idling; taps and happy moments then go through that figure,
 * so both need Awake to have run. PetInUI also tints and fits its skeleton first.
 */
#include "dressup/pets/pet.h"

#include "core/events/audio_events.h"
#include "dressup/wardrobe/slots_parser.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

void PetsColors::DeclareFields(Fields& fields) { fields("colors", colors); }

void PetFigure::OnClick() {
  // A pet without the touch animation stays silent too, as the sound is sent only after this
  // check.
  if (!isHaveTouchAnimation) return;
  _figure.value().React(Touch);
  EventBus::Send(&IAudioManger::PlayContestItemTouch);
}

void PetFigure::DeclareFields(Fields& fields) {
  fields("isHaveTouchAnimation", isHaveTouchAnimation);
  fields.Method("OnClick", [this] { OnClick(); });
}

void Pet::DeclareFields(Fields& fields) {
  PetFigure::DeclareFields(fields);
  fields("skeletonAnimation", skeletonAnimation);
}

void PetInUI::GetDataFromSpine() {
  // The colours are optional; without them the skeleton keeps its own, but the rectangle is still
  // fitted.
  if (colors)
    SkeletonAnimToSlotsListsParser::ParseForPet(skeletonGraphic->GetSkeleton(), colors->colors)
        ->ApplyColors();
  skeletonGraphic->MatchRectWithBounds();
}

void PetInUI::DeclareFields(Fields& fields) {
  PetFigure::DeclareFields(fields);
  fields("skeletonGraphic", skeletonGraphic);
  fields("colors", colors);
}

void PetInUI::Awake() {
  GetDataFromSpine();
  BringToLife(skeletonGraphic);
}

void PetParent::GetRequiredPosSettings() {
  const auto& layout = GetPosSettings().dressUpSettings;
  node().SetLocalPosition(Vec3(layout.petParentPos, 1));
  node().SetLocalScale(layout.petParentScale);
}

}  // namespace ribbon
