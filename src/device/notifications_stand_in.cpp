/*
 * Keeps a schedule of notifications in memory and in a JSON file, and raises `received` as they
 * fall due. The constructor loads the file and starts Watch, which at each frame's end delivers at
 * most one notification and then saves if anything has changed. Sending and cancelling only alter
 * the list and set _isChanged, leaving the write to Watch.
 */
#include "device/notifications_stand_in.h"

#include <algorithm>
#include <climits>

#include "device/device.h"
#include "engine/base/files.h"
#include "engine/base/run_state.h"
#include "engine/data/records.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/waits.h"

using namespace engine;

namespace device {

static bool IsDue(const SentNotification& sent) {
  return sent.notification.fireUnixMillis <= Clock::UnixMillis();
}

static void Transfer(const Field& field, SentNotification& sent) {
  field.Record([&](Fields& fields) {
    // These names are the keys in the saved file, which later runs read back.
    fields("id", sent.id);
    fields("channelId", sent.channelId);
    fields("title", sent.notification.title);
    fields("text", sent.notification.text);
    fields("fireUnixMillis", sent.notification.fireUnixMillis);
    fields("smallIcon", sent.notification.smallIcon);
    fields("largeIcon", sent.notification.largeIcon);
    fields("isBigText", sent.notification.isBigText);
    fields("badgeNumber", sent.notification.badgeNumber);
  });
}

NotificationCenter& NotificationCenter::Current() { return NotificationsStandIn::Current(); }

NotificationsStandIn& NotificationsStandIn::Current() { return RunState<NotificationsStandIn>(); }

NotificationsStandIn::NotificationsStandIn() {
  if (!CurrentOptions().dataFolder.empty()) _path = JoinPath(DataFolder(), kFileName);
  try {
    if (FileExists(_path)) ReadJsonInto(*this, ReadFile(_path), _path);
  } catch (const Error& error) {
    LogWarning(Describe(error));
    // A read that failed midway may have filled part of the list.
    _scheduled.clear();
  }
  // This does not count as a change: the file keeps the dropped entries until the next save.
  std::erase_if(_scheduled, IsDue);
  Watch().Forget();
}

int NotificationsStandIn::Send(const Notification& notification, const std::string& channelId) {
  if (!_channelIds.contains(channelId)) throw ArgumentError("no such notification channel: " + channelId);
  // Ids run from 1 to INT_MAX and then start again at 1, since one more would overflow. The
  // counter is saved with the schedule, so a new run carries on from it.
  _lastId = _lastId == INT_MAX ? 1 : _lastId + 1;
  _scheduled.push_back({_lastId, channelId, notification});
  _isChanged = true;
  return _lastId;
}

void NotificationsStandIn::CancelScheduled(int id) {
  // Or-ed in, so that cancelling an unknown id does not wipe out an earlier change still to be
  // saved.
  _isChanged |= std::erase_if(_scheduled, [id](const SentNotification& sent) { return sent.id == id; }) > 0;
}

void NotificationsStandIn::DeclareFields(Fields& fields) {
  fields("lastId", _lastId);
  fields("scheduled", _scheduled);
}

// Changes come in bursts, and one write at the end of the frame serves them all.
Task<> NotificationsStandIn::Watch() {
  for (;;) {
    co_await EndOfFrame();
    DeliverDue();
    if (std::exchange(_isChanged, false)) RunLogged([this] { Save(); });
  }
}

void NotificationsStandIn::DeliverDue() {
  const auto due = std::ranges::find_if(_scheduled, IsDue);
  if (due == _scheduled.end()) return;
  // Copied and removed before the signal, because a listener may send or cancel, which would move
  // the list's entries. Three that are due together take three frames, in the order they were
  // sent.
  const SentNotification sent = *due;
  CancelScheduled(sent.id);
  received(sent);
}

void NotificationsStandIn::Save() {
  if (!_path.empty()) WriteFile(_path, ToJson(*this, true));
}

}  // namespace device
