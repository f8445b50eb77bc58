#pragma once

#include "core/platform/platform_enum.h"
#include "device/notifications.h"
#include "services/notifications/notifications_manager.h"

namespace ribbon {

std::shared_ptr<NotificationsManager> CreateNotificationsManager(PlatformEnum platform);

// Hands the notifications to the system's service, whose ids it keeps.
class AndroidNotificationsManager : public NotificationsManager {
 public:
  static constexpr char _channelId[] = "_channelId0";
  static constexpr char IconSmall[] = "icon_small";
  static constexpr char IconLarge[] = "icon_large";

  void InitNotifications() override;

 protected:
  // Registers the channel. No permission is asked for.
  void RequestAuthorization();

 private:
  int SendNotification(const ScheduledNotification& entry) override;
  int SendNotification(const std::string& key, double seconds) override;
  void CancelNotification(int id) override;
  void OnMissingText(std::string_view language) const override { LogError(language); }
  int CreateNotification(const NotificationData& data, double secondsFromNow);
  static void receivedNotificationHandler(const device::SentNotification& received);

  device::NotificationChannel _androidNotificationChannel;
};

// Keeps the same books and logs each step, but hands nothing to the system.
class IOSNotificationsManager : public NotificationsManager {
 public:
  void InitNotifications() override { FinishInit().Forget(); }

 private:
  int SendNotification(const ScheduledNotification& entry) override;
  int SendNotification(const std::string& key, double seconds) override;
  void CancelNotification(int id) override;
};

}  // namespace ribbon
