#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/types/age_status.h"
#include "device/consent.h"

namespace ribbon {

// The consent step of each run: asks the consent service for an update, and lets it show its form once the
// logo has played. It ends by raising exactly one of its two flags.
class AdMobUMP : public EntityBehaviour {
 public:
  // Throws `ArgumentError` while the band is unknown.
  static bool IsChild(AgeStatus ageStatus);

  void UpdateConsentInformation(AgeStatus ageStatus);
  void OnShowLogo() { _canShowConsentWWindow = true; }

  bool IsConsentInformationUpdated() const { return _isConsentInformationUpdated; }
  bool IsHaveError() const { return _isHaveError; }
  // In either way.
  bool IsSettled() const { return _isConsentInformationUpdated || _isHaveError; }

 private:
  using Outcome = std::optional<device::ConsentError>;

  Task<> OnConsentInfoUpdated(Outcome error);
  void OnConsentGathered(const Outcome& error);

  bool _isConsentInformationUpdated = false;
  bool _isHaveError = false;
  bool _canShowConsentWWindow = false;
};

}  // namespace ribbon
