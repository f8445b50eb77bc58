/*
 * Names the fields of the notification document for its parser and turns a scheduled entry's date
 * text into a time. The strings must match the document's keys exactly.
 */
#include "services/notifications/notifications_config.h"

#include "engine/base/errors.h"
#include "engine/data/fields.h"

namespace ribbon {

void SerializableScheduledNotification::DeclareFields(Fields& fields) {
  fields("date", date);
  fields("key", key);
  fields("imagePath", imagePath);
}

void LanguageWithConfigList::Config::DeclareFields(Fields& fields) {
  fields("key", key);
  fields("header", header);
  fields("description", description);
}

void LanguageWithConfigList::DeclareFields(Fields& fields) {
  fields("language", language);
  fields("configsList", configsList);
}

void NotificationsConfig::DeclareFields(Fields& fields) {
  fields("ScheduledNotification", ScheduledNotification);
  fields("configs", configs);
}

DateTime SerializableScheduledNotification::DateTime() const {
  // Within this struct the plain name DateTime means the method, so the type needs its ribbon::
  // prefix. Parsing happens on each call, and code that compares dates must first drop entries
  // that do not parse.
  const std::optional<ribbon::DateTime> parsed = ribbon::DateTime::Parse(date);
  if (!parsed) throw ArgumentError();
  return *parsed;
}

}  // namespace ribbon
