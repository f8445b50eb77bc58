#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/events/navigation_events.h"
#include "core/events/services_events.h"

namespace ribbon {

// Holds the player's age band, which is asked for once per installation.
//
// Fields: popUpManager.
class ChildAgreement : public Subscribed<>, public IChildAgreement {
 public:
  // Reads the saved band; without one, opens the age window, whose answer arrives through `OnSetAge`.
  void IfRequiredCheckAge();

  ribbon::AgeStatus AgeStatus() const override { return _ageStatus; }
  void OnSetAge(ribbon::AgeStatus ageStatus) override;

  void DeclareFields(Fields& fields) override;

 private:
  Ref<IPopUpManager> popUpManager;
  ribbon::AgeStatus _ageStatus = ribbon::AgeStatus::None;
};

}  // namespace ribbon
