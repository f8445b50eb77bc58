/*
 * Joins the SDK interface to the shared StandInNetwork, so that calls to the first are answered by
 * the second, and keeps what other code may look up afterwards: the application id and whether the
 * SDK was paused.
 */
#pragma once

#include <vector>

#include "device/ads/stand_in_network.h"
#include "device/ads/vungle_sdk.h"

namespace device {

class VungleStandIn final : public VungleSdk, public StandInNetwork {
 public:
  static VungleStandIn& Current();

  VungleStandIn() : StandInNetwork("Vungle") {}

  bool IsPaused() const { return _isPaused; }
  const std::string& ApplicationId() const { return _applicationId; }

  // It has little to say, and says it at any level.
  void SetLogLevel(int) override {}
  void SetMessageListeners(MessageListener onLog, MessageListener onError) override;
  // Init's callback reads this when it runs, so a listener set after Init but before the start has
  // answered is still told.
  void SetInitializedListener(std::function<void()> listener) override {
    _onInitialized = std::move(listener);
  }
  // Nothing is replaced or compared here: a listener added twice is told of each event twice.
  void AddListener(Listener listener) override { _listeners.push_back(std::move(listener)); }
  void Init(const std::string& applicationId) override;
  void LoadAd(const std::string& placementId) override;
  bool IsAdvertAvailable(const std::string& placementId) const override { return HasAd(placementId); }
  void PlayAd(const std::string& placementId) override;
  void OnPause() override { _isPaused = true; }
  void OnResume() override { _isPaused = false; }

 private:
  void Raise(Event event, const std::string& placementId);

  MessageListener _onLog;
  MessageListener _onError;
  std::function<void()> _onInitialized;
  std::vector<Listener> _listeners;
  std::string _applicationId;
  bool _isPaused = false;
};

}  // namespace device
