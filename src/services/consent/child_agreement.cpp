/*
 * Keeps the age band in step with the saved game data: the check reads it from there, and an
 * answer is written to both the member and the save.
 */
#include "services/consent/child_agreement.h"

#include "core/saved/game_data_manager.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

void ChildAgreement::DeclareFields(Fields& fields) { fields("popUpManager", popUpManager); }

void ChildAgreement::IfRequiredCheckAge() {
  _ageStatus = GameDataManager::CheckAgeConfirmation();
  if (_ageStatus == ribbon::AgeStatus::None) popUpManager->OnCallPopUp(PopUpName::AgeConfirm);
}

void ChildAgreement::OnSetAge(ribbon::AgeStatus ageStatus) {
  _ageStatus = ageStatus;
  GameDataManager::OnAgeConfirmation(ageStatus);
}

}  // namespace ribbon
