/*
 * Supplies the sending and cancelling that NotificationsManager leaves open, once through the
 * device's notification center and once through log lines alone. Both look the text up first, so a
 * key without text throws before anything is sent. The id returned is what the base class lists
 * and later passes to CancelNotification.
 */
#include "services/notifications/platform_notifications.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/tasks/clock.h"

namespace ribbon {

using device::NotificationCenter;

// Every platform other than iOS gets the Android manager.
std::shared_ptr<NotificationsManager> CreateNotificationsManager(PlatformEnum platform) {
  if (platform == PlatformEnum::IOS) return std::make_shared<IOSNotificationsManager>();
  return std::make_shared<AndroidNotificationsManager>();
}

void AndroidNotificationsManager::InitNotifications() {
  // The channel has to be registered before the first send, which names it by _channelId.
  RequestAuthorization();
  FinishInit().Forget();
}

void AndroidNotificationsManager::RequestAuthorization() {
  _androidNotificationChannel = {.id = _channelId,
                                 .name = "Default Channel",
                                 .description = "Generic notifications",
                                 .canShowBadge = true};
  NotificationCenter::Current().RegisterChannel(_androidNotificationChannel);
  NotificationCenter::Current().received.Connect(this, receivedNotificationHandler);
}

// Measures the delay in UTC. From noon today to noon tomorrow, with the clocks going forward in
// between, is 23 hours or 82800 seconds; subtracting local times would give 86400 and fire an hour
// late.
int AndroidNotificationsManager::SendNotification(const ScheduledNotification& entry) {
  // The clocks may go forward or back before that day.
  return SendNotification(entry.key, entry.date.LocalToUtc().SecondsSince(DateTime::UtcNow()));
}

int AndroidNotificationsManager::SendNotification(const std::string& key, double seconds) {
  return CreateNotification(SetNotificationData(key), seconds);
}

// Turns the delay into an absolute time in milliseconds, so 1.5 seconds adds 1500 to the current
// clock. The id comes from the notification center, which is why data.number is not used here.
int AndroidNotificationsManager::CreateNotification(const NotificationData& data, double secondsFromNow) {
  return NotificationCenter::Current().Send(
      {.title = data.title,
       .text = data.body,
       .fireUnixMillis = Clock::UnixMillis() + std::llround(secondsFromNow * 1000),
       .smallIcon = IconSmall,
       .largeIcon = IconLarge,
       .isBigText = true,
       .badgeNumber = 1},
      _channelId);
}

void AndroidNotificationsManager::CancelNotification(int id) { NotificationCenter::Current().Cancel(id); }

// Being static, it cannot reach the manager's list. The entry stays there until it is cancelled or
// DeletePastNotifications drops it.
void AndroidNotificationsManager::receivedNotificationHandler(const device::SentNotification& received) {
  Log(fmt::format("Notification received: id:[{}] title:[{}] body:[{}] channel:[{}]", received.id,
                  received.notification.title, received.notification.text, received.channelId));
  NotificationCenter::Current().CancelScheduled(received.id);
  Log(fmt::format("Notification cancelled: id:[{}]", received.id));
}

// The number worked out from the list serves as the id, since no system service assigns one.
int IOSNotificationsManager::SendNotification(const ScheduledNotification& entry) {
  const NotificationData data = SetNotificationData(entry.key);
  Log(fmt::format("iOSNotificationCenter.ScheduleNotification: {0}", entry.date.ToString()));
  return data.number;
}

int IOSNotificationsManager::SendNotification(const std::string& key, double seconds) {
  const NotificationData data = SetNotificationData(key);
  // Only the log needs this date; the list's own date is worked out in Arm.
  Log("date with secconds = " + DateTime::LocalNow().AddSeconds(seconds).ToString());
  Log(fmt::format("iOSNotificationCenter.ScheduleNotification: id:[{0}] title:[{1}] body:[{2}]", data.number,
                  data.title, data.body));
  return data.number;
}

void IOSNotificationsManager::CancelNotification(int id) { Log(fmt::format("Cancel: id:[{0}]", id)); }

}  // namespace ribbon
