/*
 * Runs the start, loads and shows of a simulated ad network as tasks that wait as the script says
 * and then call back. Filled units wait in a set until a show takes them, and a single flag both
 * marks the running show and ends it when cleared.
 */
#include "device/ads/stand_in_network.h"

#include "device/ads/test_ad_card.h"
#include "engine/scene/node.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/waits.h"

using namespace engine;

namespace device {

Task<> StandInNetwork::RunStart(std::function<void()> onStarted) {
  ++_starts;
  // Only the first attempt sets the time: with 0.2 seconds, starts at 10.0 and 10.1 both finish at
  // 10.2.
  if (!_firstStartTime) _firstStartTime = Clock::Now();
  co_await Until([this] { return Clock::Now() >= *_firstStartTime + script.startSeconds; });
  onStarted();
}

Task<> StandInNetwork::RunLoad(std::string unitId, std::function<void(bool)> onAnswer) {
  ++_loads;
  // Fixed at the request, so a script changed during the wait affects only later loads.
  const AdScript::Load outcome = script.load;
  if (outcome == AdScript::Load::NoAnswer) co_return;
  co_await Delay(script.loadSeconds);
  const bool isFilled = outcome == AdScript::Load::Fill;
  // Marked before the answer, so that HasAd is already true inside the callback.
  if (isFilled) _readyUnits.insert(unitId);
  onAnswer(isFilled);
}

Task<> StandInNetwork::RunShow(std::string unitId, std::function<void(ShowEvent)> onEvent) {
  // Taken out first, so a failed show uses up the ad as well.
  _readyUnits.erase(unitId);
  if (script.failsToShow || _isShowing) {
    // Puts the failure off to the next frame, outside the call that asked for the show.
    co_await NextFrame();
    co_return onEvent(ShowEvent::Failed);
  }

  const Ref<Node> card = ShowTestAdCard(_name, this, [this] { CloseAd(); });
  // Set before the first wait, so that a second show in the same frame fails.
  _isShowing = true;
  co_await NextFrame();
  if (script.isSilentOnceShown) onEvent = [](ShowEvent) {};
  onEvent(ShowEvent::Displayed);
  co_await While([this] { return _isShowing; });
  // The card is empty when there are no resources; the show still lasts until CloseAd.
  if (card) card->Destroy();

  const std::optional<float> rewardSeconds = script.rewardSeconds;
  // An empty optional neither equals 0 nor exceeds it, so without a value no reward is sent.
  if (rewardSeconds == 0) onEvent(ShowEvent::Rewarded);
  onEvent(ShowEvent::Closed);
  if (rewardSeconds > 0) {
    co_await Delay(*rewardSeconds);
    onEvent(ShowEvent::Rewarded);
  }
}

// One call runs at a time, so they keep their order. It races with the rest of this frame but no further, or
// a simulated clock would leave it behind.
Task<> StandInNetwork::Deliver(std::function<void()> call) {
  if (!script.callsFromOtherThread) co_return call();
  // Waits for a call made earlier in this frame before its thread is replaced.
  if (_caller.joinable()) _caller.join();
  _caller = std::jthread(std::move(call));
  co_await NextFrame();
  if (_caller.joinable()) _caller.join();
}

}  // namespace device
