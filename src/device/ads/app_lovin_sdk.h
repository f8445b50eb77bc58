#pragma once

#include <functional>
#include <string>

namespace device {

// An ad network whose events are about a kind of ad, not about one unit. They come later, perhaps on another
// thread.
class AppLovinSdk {
 public:
  enum class Kind { Interstitial, Rewarded };
  enum class Event { Loaded, LoadFailed, Displayed, DisplayFailed, Hidden, RewardReceived };
  using Listener = std::function<void(Event event, std::string errorInfo)>;

  static AppLovinSdk& Current();

  virtual ~AppLovinSdk() = default;
  // An empty one removes the earlier.
  virtual void SetInitializedListener(std::function<void(bool isSuccess)> listener) = 0;
  virtual void AddListener(Kind kind, Listener listener) = 0;
  virtual void Initialize() = 0;
  virtual void Load(Kind kind, const std::string& unitId) = 0;
  virtual bool IsReady(Kind kind, const std::string& unitId) const = 0;
  virtual void Show(Kind kind, const std::string& unitId) = 0;
};

}  // namespace device
