/*
 * Simulates a consent service: the settings choose the outcome, a form drawn in the game collects
 * the answer and the preferences keep it. Update and the form calls start tasks that wait for the
 * next frame before they call back. Status is worked out anew each time from the settings, the
 * kept answer and whether an update has succeeded.
 */
#include "device/consent_stand_in.h"

#include "device/preferences.h"
#include "engine/assets/bundle.h"
#include "engine/base/run_state.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/tasks/waits.h"
#include "engine/ui/button.h"

using namespace engine;

namespace device {

using Failure = ConsentSettings::Failure;

ConsentService& ConsentService::Current() { return ConsentStandIn::Current(); }

ConsentStandIn& ConsentStandIn::Current() { return RunState<ConsentStandIn>(); }

void ConsentStandIn::Update(const ConsentRequestParameters& request, Callback onUpdated) {
  _requests.push_back(request);
  // Thrown straight at the caller, so onUpdated is not called for this request.
  if (settings.failure == Failure::UpdateThrows)
    throw InvalidOperationError("the consent service is not ready");
  AnswerUpdate(std::move(onUpdated)).Forget();
}

void ConsentStandIn::LoadAndShowConsentFormIfRequired(Callback onDismissed) {
  // The status is taken now, not a frame later. Before a successful update it is Unknown unless an
  // answer is kept, so no form is shown and onDismissed still follows.
  RunForm(Status() == ConsentStatus::Required, std::move(onDismissed)).Forget();
}

void ConsentStandIn::ShowPrivacyOptionsForm(Callback onDismissed) {
  RunForm(true, std::move(onDismissed)).Forget();
}

ConsentStatus ConsentStandIn::Status() const {
  // A kept refusal, stored as 0, counts as Obtained just as an agreement does, so the player is
  // not asked again unless the privacy form is opened.
  if (settings.status == ConsentStatus::Required && Preferences::Current().HasKey(kAnswerKey)) {
    return ConsentStatus::Obtained;
  }
  return _isUpdated ? settings.status : ConsentStatus::Unknown;
}

Task<> ConsentStandIn::AnswerUpdate(Callback onUpdated) {
  co_await NextFrame();
  if (settings.failure == Failure::Update)
    co_return onUpdated(ConsentError{"the consent service cannot be reached"});
  _isUpdated = true;
  onUpdated(std::nullopt);
}

Task<> ConsentStandIn::RunForm(bool isWanted, Callback onDismissed) {
  co_await NextFrame();
  std::optional<ConsentError> error;
  try {
    if (settings.failure == Failure::Form) throw Error("the consent form could not be loaded");
    if (isWanted) {
      const bool hasAgreed = co_await AskPlayer();
      Preferences::Current().SetInt(kAnswerKey, hasAgreed);
      Preferences::Current().Save();
    }
  } catch (const Error& failure) {
    error = ConsentError{failure.what()};
  }
  // Outside the try, so that an error thrown by the callback is not taken for a failure of the
  // form.
  onDismissed(error);
}

Task<bool> ConsentStandIn::AskPlayer() {
  if (_isFormShown) throw InvalidOperationError("the consent form is already shown");
  const Ref<Node> form = Prefab<Node>(Resources().Load<Template>("device/consent_form")).Instantiate(nullptr);
  const auto answer = std::make_shared<std::optional<bool>>();
  for (const Ref<Button>& button : form->GetComponentsInChildren<Button>()) {
    // A button with any other name than "Agree" counts as a refusal.
    button->clicked.Connect(this, [answer, agrees = button->node().Name() == "Agree"] { *answer = agrees; });
  }
  _isFormShown = true;
  co_await Until([answer] { return answer->has_value(); });
  _isFormShown = false;
  form->Destroy();
  co_return **answer;
}

}  // namespace device
