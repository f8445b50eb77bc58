#pragma once

#include <vector>

#include "device/consent_settings.h"
#include "engine/base/object.h"
#include "engine/tasks/task.h"

namespace device {

// The desktop's consent service. It draws the resource "device/consent_form" and keeps the answer in the
// preferences.
class ConsentStandIn final : public ConsentService, public virtual engine::Object {
 public:
  // 1 when the player agreed and 0 when not; absent before the first answer.
  static constexpr char kAnswerKey[] = "consent_answer";

  static ConsentStandIn& Current();

  ConsentSettings settings;

  // Every update asked for in this run, failed ones too.
  const std::vector<ConsentRequestParameters>& Requests() const { return _requests; }

  void Update(const ConsentRequestParameters& request, Callback onUpdated) override;
  void LoadAndShowConsentFormIfRequired(Callback onDismissed) override;
  void ShowPrivacyOptionsForm(Callback onDismissed) override;
  ConsentStatus Status() const override;

 private:
  engine::Task<> AnswerUpdate(Callback onUpdated);
  engine::Task<> RunForm(bool isWanted, Callback onDismissed);
  engine::Task<bool> AskPlayer();

  std::vector<ConsentRequestParameters> _requests;
  bool _isUpdated = false;
  bool _isFormShown = false;
};

}  // namespace device
