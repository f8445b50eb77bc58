#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/signal.h"

namespace device {

struct NotificationChannel {
  enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
  enum class Visibility { Secret = -1, Private = 0, Public = 1 };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
  bool canShowBadge = false;
  bool canBypassDoNotDisturb = false;
  bool enableLights = false;
  bool enableVibration = false;
  Visibility lockScreenVisibility = Visibility::Private;
};

struct Notification {
  std::string title;
  std::string text;
  std::int64_t fireUnixMillis = 0;
  std::string smallIcon;
  std::string largeIcon;
  bool isBigText = false;
  int badgeNumber = 0;
};

struct SentNotification {
  int id = 0;
  std::string channelId;
  Notification notification;
};

// The system's local notifications. What is scheduled outlasts the game, and so do the ids.
class NotificationCenter {
 public:
  // Where the desktop keeps them, in the data folder.
  static constexpr char kFileName[] = "device-notifications.json";

  static NotificationCenter& Current();

  // One has fallen due while the game runs.
  engine::Signal<const SentNotification&> received;

  virtual ~NotificationCenter() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Answers its id. The channel must have been registered.
  virtual int Send(const Notification& notification, const std::string& channelId) = 0;
  // Whether it is still scheduled or already shown.
  virtual void Cancel(int id) = 0;
  virtual void CancelScheduled(int id) = 0;
};

}  // namespace device
