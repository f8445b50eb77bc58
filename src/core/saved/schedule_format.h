#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/scheduled_notification.h"

namespace ribbon {

// A key may hold neither of the two separators.
bool CanSaveNotificationKey(std::string_view key);

// The saved schedule of notifications: "2025-03-09 14:05:30#key#7|...". Both log and skip an entry that does
// not fit, so that one bad entry costs only itself.
std::string FormatSchedule(const std::vector<ScheduledNotification>& notifications);
std::vector<ScheduledNotification> ParseSchedule(std::string_view text);

}  // namespace ribbon
