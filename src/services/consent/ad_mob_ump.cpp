/*
 * Runs the consent step as a chain of callbacks. UpdateConsentInformation starts the request,
 * OnConsentInfoUpdated waits for the logo and opens the form, and OnConsentGathered raises the
 * flag for the outcome. Both callbacks are wrapped by CoroutineRunner::OnMainThread.
 */
#include "services/consent/ad_mob_ump.h"

#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "services/ads/coroutine_runner.h"

namespace ribbon {
namespace {
constexpr int kUpdateAttempts = 3;
}

bool AdMobUMP::IsChild(AgeStatus ageStatus) {
  switch (ageStatus) {
    case AgeStatus::Under16: return true;
    case AgeStatus::More16: return false;
    default: throw ArgumentError();
  }
}

void AdMobUMP::UpdateConsentInformation(AgeStatus ageStatus) {
  const auto onUpdated = CoroutineRunner::OnMainThread(
      this, [this](const Outcome& error) { OnConsentInfoUpdated(error).Forget(); });
  for (int attempt = 1;; ++attempt) {
    try {
      // Only an exception from the call itself leads to another attempt; an error that arrives
      // through onUpdated is final.
      return device::ConsentService::Current().Update({.tagForUnderAgeOfConsent = IsChild(ageStatus)},
                                                      onUpdated);
    } catch (const std::exception& error) {
      // Start-up waits for a flag, so a failure that persists must end the step.
      if (attempt == kUpdateAttempts) return OnConsentGathered(device::ConsentError{Describe(error)});
    }
  }
}

Task<> AdMobUMP::OnConsentInfoUpdated(Outcome error) {
  if (error) {
    _isHaveError = true;
    co_return;
  }
  // OnShowLogo raises this flag. Until it is called, a successful update leaves the step
  // unsettled.
  co_await Until([this] { return _canShowConsentWWindow; });
  device::ConsentService::Current().LoadAndShowConsentFormIfRequired(
      CoroutineRunner::OnMainThread(this, [this](const Outcome& outcome) { OnConsentGathered(outcome); }));
}

void AdMobUMP::OnConsentGathered(const Outcome& error) {
  if (error) LogError(error->message);
  (error ? _isHaveError : _isConsentInformationUpdated) = true;
}

}  // namespace ribbon
