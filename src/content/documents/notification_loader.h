#pragma once

#include "content/documents/document_loader.h"
#include "services/notifications/notifications_config.h"

namespace ribbon {

struct INotificationConfigLoader : virtual ITextLoader {
  virtual Task<> LoadNotificationImages() = 0;
};

// Hands the notification document to the notifications manager.
class NotificationLoader : public DocumentLoader<NotificationsConfig>, public INotificationConfigLoader {
 public:
  using DocumentLoader::DocumentLoader;

  // Notifications are scheduled without pictures, so none is loaded ahead.
  Task<> LoadNotificationImages() override { return {}; }
  bool IsImagesLoaded() const { return false; }
  // Brings one picture into the cache, and notes in the record whether that worked.
  Task<> LoadNotificationImage(std::shared_ptr<SerializableScheduledNotification> notification);

 private:
  void OnDocument(NotificationsConfig document) override;

  std::shared_ptr<NotificationsConfig> _config;
};

}  // namespace ribbon
