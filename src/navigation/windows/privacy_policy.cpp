#include "navigation/windows/privacy_policy.h"

#include "core/events/navigation_events.h"
#include "core/saved/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

void PrivacyPolicy::Awake() {
  actionButton->Init([this] { OnAcceptClick(); });
}

void PrivacyPolicy::OnAcceptClick() {
  // On a full disk the player is asked again next time, but may play now.
  RunLogged(GameDataManager::OnAcceptPrivacyPolicyClick);
  EventBus::Send(&IPopUpManager::SetIsAcceptedPrivacyPolicy, true);
  Close();
}

void PrivacyPolicy::Close() {
  PopUp::Close();
  node().Destroy();
}

void PrivacyPolicy::DeclareFields(Fields& fields) {
  PopUp::DeclareFields(fields);
  fields("actionButton", actionButton);
}

}  // namespace ribbon
