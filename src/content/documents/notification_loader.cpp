/*
 * Passes the parsed notification settings to the notifications manager, and can fetch a single
 * notification's picture into the cache.
 */
#include "content/documents/notification_loader.h"

#include "content/web/web_asset_loader.h"
#include "core/bus/raise_if_heard.h"
#include "core/events/services_events.h"
#include "core/saved/local_path_storage.h"

namespace ribbon {

void NotificationLoader::OnDocument(NotificationsConfig document) {
  // Loader and manager share this one record. A later document makes a new one rather than
  // changing the one already handed over.
  _config = std::make_shared<NotificationsConfig>(std::move(document));
  RaiseIfHeard<INotificationsManager>(
      [this](INotificationsManager& manager) { manager.OnDownloadNotificationConfig(_config); });
}

Task<> NotificationLoader::LoadNotificationImage(
    std::shared_ptr<SerializableScheduledNotification> notification) {
  const WebResponse picture =
      co_await WebAssetLoader::Get(notification->imagePath)
          ->AssetType(WebAssetContentType::Texture)
          .Caching(CachingStrategy::LocalFirst, LocalPathStorage::GetCacheLocationFromUrl)
          .Run();
  // A failed download is only recorded and logged, so the caller has to read this flag.
  notification->IsSuccessLoadImage = !picture.Failed();
  if (picture.Failed()) Log(notification->imagePath + " load fail");
}

}  // namespace ribbon
