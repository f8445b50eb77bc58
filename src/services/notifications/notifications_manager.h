#pragma once

#include <functional>

#include "core/events/services_events.h"
#include "core/records/scheduled_notification.h"
#include "engine/tasks/task.h"
#include "services/notifications/notifications_config.h"

namespace ribbon {

enum class NotificationComeBackTypeEnum { comeBack1 = 1, comeBack3 = 2, comeBack5 = 3 };

// Schedules the local notifications: reminders to come back, the contest's next two phases, and the dated
// ones of the notification document. An entry that cannot be sent is logged and costs only itself.
class NotificationsManager : public INotificationsManager {
 public:
  static constexpr char contestBaseKey[] = "notification.contest.status.";
  static constexpr int MultiplayerForConvertingDaysToSeconds = 86400;

  NotificationsManager() { Subscribe(); }

  // Once, before any document arrives.
  virtual void InitNotifications() = 0;

  void OnDownloadNotificationConfig(std::shared_ptr<ribbon::NotificationsConfig> config) override;
  void OnChangeLanguage() override;
  void OnDownloadImages() override;
  // A document has been applied.
  bool isInicialised() const override { return _isInicialised; }

  // Announces the contest's next two changes of status, given in seconds from now, in place of earlier ones.
  void OnGetServerTime(float timeNextStatus, float timeNextStatus2, int contestStatus);

  // In the order of arming.
  const std::vector<ScheduledNotification>& ScheduledNotificationsList() const { return _scheduled; }

 protected:
  struct NotificationData {
    std::string title;
    std::string body;
    // Not in use by any entry of the list.
    int number = 0;
  };

  // These answer the id to cancel by, and throw when the key has no text.
  virtual int SendNotification(const ScheduledNotification& entry) = 0;
  virtual int SendNotification(const std::string& key, double seconds) = 0;
  virtual void CancelNotification(int id) = 0;
  // `language` is empty when the document lacks the whole language.
  virtual void OnMissingText(std::string_view /*language*/) const {}

  // Reads the saved schedule, and starts the reminders once the documents have arrived.
  Task<> FinishInit();
  // In the player's language.
  NotificationData SetNotificationData(const std::string& key) const;
  Task<> ResetReminderNotificationsEveryFewMinutes();

 private:
  void ResetReminderNotifications();
  Task<> ArmContestPhases(float timeNextStatus, float timeNextStatus2, int contestStatus);
  void Arm(const std::string& key, double seconds);
  void Arm(ScheduledNotification entry);
  void CancelWhere(const std::function<bool(const ScheduledNotification&)>& isWithdrawn);
  void CancelAllNotificationsOfType(const std::string& key);
  void DeletePastNotifications();
  void DeleteRemovedFromConfigNotification();
  ScheduledNotification* FindInList(const SerializableScheduledNotification& dated);
  void Save() const;

  bool _isInicialised = false;
  std::vector<ScheduledNotification> _scheduled;
  std::shared_ptr<ribbon::NotificationsConfig> NotificationsConfig;
  Routine _armingContestPhases;
};

}  // namespace ribbon
