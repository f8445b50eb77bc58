#pragma once

#include <set>

#include "device/notifications.h"
#include "engine/tasks/task.h"

namespace engine {
class Fields;
}

namespace device {

// The desktop's notification service: it keeps the schedule in a file, and shows nothing.
class NotificationsStandIn final : public NotificationCenter, public virtual engine::Object {
 public:
  static NotificationsStandIn& Current();

  // Those that fell due while the game was not running are dropped.
  NotificationsStandIn();

  const std::vector<SentNotification>& Scheduled() const { return _scheduled; }

  void RegisterChannel(const NotificationChannel& channel) override { _channelIds.insert(channel.id); }
  int Send(const Notification& notification, const std::string& channelId) override;
  void Cancel(int id) override { CancelScheduled(id); }
  void CancelScheduled(int id) override;

  void DeclareFields(engine::Fields& fields);

 private:
  engine::Task<> Watch();
  void DeliverDue();
  void Save();

  std::string _path;
  std::set<std::string> _channelIds;
  std::vector<SentNotification> _scheduled;
  int _lastId = 0;
  bool _isChanged = false;
};

}  // namespace device
