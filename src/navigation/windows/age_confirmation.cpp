/*
 * Turns a press on either button into an age status sent over the event bus, then closes the
 * question.
 */
#include "navigation/windows/age_confirmation.h"

#include "core/events/services_events.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

void AgeConfirmation::Awake() {
  acceptButton->Init([this] { OnAcceptBtnClick(); });
  noButton->Init([this] { OnCloseBtnClick(); });
}

void AgeConfirmation::OnButtonClick(AgeStatus ageStatus) {
  EventBus::Send(&IChildAgreement::OnSetAge, ageStatus);
  Close();
}

void AgeConfirmation::Close() {
  // The manager drops its reference here, so a later call makes a new window.
  PopUp::Close();
  node().Destroy();
}

void AgeConfirmation::DeclareFields(Fields& fields) {
  PopUp::DeclareFields(fields);
  fields("acceptButton", acceptButton);
  fields("noButton", noButton);
}

}  // namespace ribbon
