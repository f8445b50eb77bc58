/*
 * Builds a fresh set of creators for each doll and runs them, and connects the blemish lists to
 * the event bus. The parts should be subscribed, and the face's places listed, before CreateBad:
 * BadCircle, for one, throws without its two points.
 */
#include "skincare/blemishes/bad_on_face_controller.h"

#include "skincare/skin_care_settings.h"

namespace ribbon {

void BadOnFaceController::CreateBad(Ref<SkinCareSettings> skinCareSettings) {
  const SkinCareSettings& settings = *skinCareSettings;
  // The previous doll's creators go before new ones are built.
  _creatorsList.clear();
  _creatorsList.push_back(std::make_unique<AcneCreator>(settings.acneCreatorData));
  _creatorsList.push_back(std::make_unique<DirtCreator>(settings.dirtCreatorData));
  _creatorsList.push_back(std::make_unique<EyebrowHairsCreator>(settings.eyebrowHairsCreatorData));
  _creatorsList.push_back(std::make_unique<BadCircleCreator>(settings.badCircleCreatorData));
  _creatorsList.push_back(
      std::make_unique<MaskCreator>(settings.maskCreatorData, settings.maskSprite, settings.pixelsPerUnit));
  for (const auto& creator : _creatorsList) creator->CreateSomethingBadOnFace();
}

void BadOnFaceController::ForgetDoll() {
  _creatorsList.clear();
  _badAreas.Clear();
}

void BadOnFaceController::SubscribeComponent() {
  // The controller is one of its own parts, so this subscribes it along with its lists.
  for (IGlobalSubscriber* part : Parts()) part->Subscribe();
}

void BadOnFaceController::UnsubscribeComponent() {
  for (IGlobalSubscriber* part : Parts()) part->Unsubscribe();
}

}  // namespace ribbon
