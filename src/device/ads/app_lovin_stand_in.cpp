/*
 * Plays an ad network that reports by kind of ad. The common network runs each load and show for a
 * unit, and the callbacks given to it translate the outcome into events, which Raise sends to the
 * listeners of that kind.
 */
#include "device/ads/app_lovin_stand_in.h"

#include "engine/base/run_state.h"

namespace device {

AppLovinSdk& AppLovinSdk::Current() { return AppLovinStandIn::Current(); }

AppLovinStandIn& AppLovinStandIn::Current() { return engine::RunState<AppLovinStandIn>(); }

void AppLovinStandIn::Initialize() {
  // The listener and the result are both read when the start is over, so changes made during the
  // wait count.
  RunStart([this] { Tell(_onInitialized, script.startSucceeds); }).Forget();
}

void AppLovinStandIn::Load(Kind kind, const std::string& unitId) {
  RunLoad(unitId, [this, kind](bool isFilled) {
    isFilled ? Raise(kind, Event::Loaded) : Raise(kind, Event::LoadFailed, "no fill");
  }).Forget();
}

void AppLovinStandIn::Show(Kind kind, const std::string& unitId) {
  RunShow(unitId, [this, kind](ShowEvent event) {
    if (event == ShowEvent::Displayed) Raise(kind, Event::Displayed);
    if (event == ShowEvent::Failed) Raise(kind, Event::DisplayFailed, "the test ad could not be shown");
    // The common network reports a reward for any show if the script has one, so interstitials
    // must filter it out.
    if (event == ShowEvent::Rewarded && kind == Kind::Rewarded) Raise(kind, Event::RewardReceived);
    if (event == ShowEvent::Closed) Raise(kind, Event::Hidden);
  }).Forget();
}

void AppLovinStandIn::Raise(Kind kind, Event event, const std::string& errorInfo) {
  for (const Listener& listener : _listeners[kind]) Tell(listener, event, errorInfo);
}

}  // namespace device
