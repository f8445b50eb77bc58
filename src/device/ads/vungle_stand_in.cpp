/*
 * Plays the part of an ad network's SDK: each request is handed to a run of the base network,
 * whose outcome comes back to a lambda and is retold in the SDK's own terms. Init answers through
 * the single listeners, while loads and shows go by way of Raise to each listener added.
 */
#include "device/ads/vungle_stand_in.h"

#include "engine/base/run_state.h"

namespace device {

VungleSdk& VungleSdk::Current() { return VungleStandIn::Current(); }

VungleStandIn& VungleStandIn::Current() { return engine::RunState<VungleStandIn>(); }

void VungleStandIn::SetMessageListeners(MessageListener onLog, MessageListener onError) {
  _onLog = std::move(onLog);
  _onError = std::move(onError);
}

void VungleStandIn::Init(const std::string& applicationId) {
  _applicationId = applicationId;
  RunStart([this] {
    if (!script.startSucceeds) return Tell(_onError, "the test network could not start");
    Tell(_onLog, "the test network has started");
    Tell(_onInitialized);
  }).Forget();
}

void VungleStandIn::LoadAd(const std::string& placementId) {
  RunLoad(placementId, [this, placementId](bool isFilled) {
    Raise(isFilled ? Event::Playable : Event::NotPlayable, placementId);
  }).Forget();
}

void VungleStandIn::PlayAd(const std::string& placementId) {
  RunShow(placementId, [this, placementId](ShowEvent event) {
    // A failed show raises NotPlayable and then FailedToPlay. One that works raises NotPlayable
    // when displayed and Ended when closed.
    if (event == ShowEvent::Displayed || event == ShowEvent::Failed) Raise(Event::NotPlayable, placementId);
    if (event == ShowEvent::Failed) Raise(Event::FailedToPlay, placementId);
    if (event == ShowEvent::Closed) Raise(Event::Ended, placementId);
  }).Forget();
}

void VungleStandIn::Raise(Event event, const std::string& placementId) {
  for (const Listener& listener : _listeners) Tell(listener, event, placementId);
}

}  // namespace device
