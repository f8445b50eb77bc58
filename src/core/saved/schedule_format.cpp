/*
 * Turns a list of notifications into one text and back, with "|" between entries and "#" between
 * the date, key and id of an entry. Nothing is escaped, so writing leaves out a key that holds
 * either separator. Reading judges each entry by itself.
 */
#include "core/saved/schedule_format.h"

#include <fmt/core.h>

#include "core/prelude.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace ribbon {

namespace {

std::optional<ScheduledNotification> ParseEntry(const std::string& entry) {
  // Empty pieces are kept so that the id stays third: "2025-03-09 14:05:30##7" gives an empty key
  // and the id 7.
  const std::vector<std::string> parts = Split(entry, "#", EmptyPieces::Keep);
  if (parts.size() < 3) return std::nullopt;
  const std::optional<DateTime> date = DateTime::Parse(parts[0]);
  const std::optional<int> id = ParseInt(parts[2]);
  if (!date || !id) return std::nullopt;
  return ScheduledNotification{*date, parts[1], *id};
}

}  // namespace

bool CanSaveNotificationKey(std::string_view key) { return key.find_first_of("#|") == key.npos; }

std::string FormatSchedule(const std::vector<ScheduledNotification>& notifications) {
  std::string text;
  for (const ScheduledNotification& notification : notifications) {
    if (!CanSaveNotificationKey(notification.key)) {
      LogError("A notification with this key cannot be saved: " + notification.key);
      continue;
    }
    // The test is on the text so far, not on the position, so a skipped first entry leaves no
    // leading "|".
    text += fmt::format("{}{}#{}#{}", text.empty() ? "" : "|", notification.date.ToString(), notification.key,
                        notification.id);
  }
  return text;
}

std::vector<ScheduledNotification> ParseSchedule(std::string_view text) {
  std::vector<ScheduledNotification> notifications;
  for (const std::string& entry : Split(text, "|")) {
    if (std::optional<ScheduledNotification> notification = ParseEntry(entry)) {
      notifications.push_back(std::move(*notification));
    } else {
      LogError("Skipping a damaged saved notification: " + entry);
    }
  }
  return notifications;
}

}  // namespace ribbon
