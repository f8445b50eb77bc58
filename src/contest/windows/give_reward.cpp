/*
 * Shows the prize pet and claims it when a button is tapped. Enabling the window starts ShowPet,
 * which waits for the prize and puts a copy under parentForPet; Close ends that wait, destroys the
 * copy and slides the window out.
 */
#include "contest/windows/give_reward.h"

#include "contest/windows/pet_in_cloud_panel.h"
#include "core/events/audio_events.h"
#include "core/events/contest_events.h"
#include "core/events/dressup_events.h"
#include "core/events/navigation_events.h"
#include "dressup/pets/pet.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

void GiveReward::Close() {
  // Must come first, or a pet that arrives during the slide would be created after the clean-up
  // below.
  StopAllRoutines();
  if (_petInUI) _petInUI->node().Destroy();
  SlideOut(&node());
}

void GiveReward::OnGetRewardButtonClick() {
  // The window stays active while it slides out, so a second tap could otherwise claim the reward
  // again.
  if (IsClosing() || !node().IsActiveSelf()) return;
  EventBus::Send(&IContestController::OnGetReward);
  Close();
  EventBus::Send(&IPopUpManager::OnCallPopUp, PopUpName::Contest);
}

void GiveReward::DeclareFields(Fields& fields) {
  PopUp::DeclareFields(fields);
  fields("closeButton", closeButton);
  fields("GetRewardButton", GetRewardButton);
  fields("parentForPet", parentForPet);
  DeclareSlideFields(fields);
}

void GiveReward::Awake() {
  for (const Ref<ActionButton>& button : {closeButton, GetRewardButton})
    button->Init([this] { OnGetRewardButtonClick(); });
  FitCurves();
}

Task<> GiveReward::ShowPet() {
  EventBus::Send(&IAudioManger::PlayNewContestItemCongratulation);
  const auto prize =
      co_await EventBus::Query(&IPetsController::PetsControllerObject)->GetPrisedPetsWeekBeforeUI();
  _petInUI = CreatePrizePet(prize, parentForPet);
}

}  // namespace ribbon
