/*
 * Joins the AppLovin interface to the common network, and holds the game's listeners, which
 * outlast single loads and shows.
 */
#pragma once

#include <map>
#include <vector>

#include "device/ads/app_lovin_sdk.h"
#include "device/ads/stand_in_network.h"

namespace device {

class AppLovinStandIn final : public AppLovinSdk, public StandInNetwork {
 public:
  static AppLovinStandIn& Current();

  AppLovinStandIn() : StandInNetwork("AppLovin") {}

  // Replaces the earlier listener; an empty one is skipped by Tell.
  void SetInitializedListener(std::function<void(bool)> listener) override {
    _onInitialized = std::move(listener);
  }
  // Listeners add up, so one that is added twice hears each event twice.
  void AddListener(Kind kind, Listener listener) override { _listeners[kind].push_back(std::move(listener)); }
  void Initialize() override;
  void Load(Kind kind, const std::string& unitId) override;
  // The kind is ignored because filled ads are remembered by unit alone.
  bool IsReady(Kind, const std::string& unitId) const override { return HasAd(unitId); }
  void Show(Kind kind, const std::string& unitId) override;

 private:
  void Raise(Kind kind, Event event, const std::string& errorInfo = {});

  std::function<void(bool)> _onInitialized;
  std::map<Kind, std::vector<Listener>> _listeners;
};

}  // namespace device
