#pragma once

#include "core/events/services_events.h"

namespace ribbon {

// Schedules the local notifications.
class NotificationsManager : public INotificationsManager {
 public:
  void InitNotifications() { Subscribe(); }

  void OnDownloadNotificationConfig(std::shared_ptr<NotificationsConfig>) override {}
  void OnChangeLanguage() override {}
  void OnDownloadImages() override {}
  bool isInicialised() const override { return false; }
};

}  // namespace ribbon
