#pragma once

#include <functional>
#include <string>

namespace device {

// An ad network that knows only placements, and must be told when the game goes to the background. Its events
// come later, perhaps on another thread.
class VungleSdk {
 public:
  enum class Event { Playable, NotPlayable, Ended, FailedToPlay };
  using Listener = std::function<void(Event event, std::string placementId)>;
  using MessageListener = std::function<void(std::string message)>;

  static VungleSdk& Current();

  virtual ~VungleSdk() = default;
  virtual void SetLogLevel(int level) = 0;
  virtual void SetMessageListeners(MessageListener onLog, MessageListener onError) = 0;
  // It may hear of one start several times.
  virtual void SetInitializedListener(std::function<void()> listener) = 0;
  virtual void AddListener(Listener listener) = 0;
  virtual void Init(const std::string& applicationId) = 0;
  virtual void LoadAd(const std::string& placementId) = 0;
  virtual bool IsAdvertAvailable(const std::string& placementId) const = 0;
  virtual void PlayAd(const std::string& placementId) = 0;
  virtual void OnPause() = 0;
  virtual void OnResume() = 0;
};

}  // namespace device
