#pragma once

#include <vector>

#include "core/prelude.h"
#include "core/types/system_language.h"
#include "core/utility/date_time.h"

namespace engine {
class Fields;
}

// The downloaded document that says when to notify the player, and in what words.
namespace ribbon {

struct SerializableScheduledNotification {
  // Local time.
  std::string date;
  std::string key;
  std::string imagePath;
  // Not part of the document.
  bool IsSuccessLoadImage = false;

  // Throws `ArgumentError` when the date does not parse.
  ribbon::DateTime DateTime() const;
  void DeclareFields(Fields& fields);
};

struct LanguageWithConfigList {
  struct Config {
    std::string key;
    std::string header;
    std::string description;

    void DeclareFields(Fields& fields);
  };

  SystemLanguage language{};
  std::vector<Config> configsList;

  void DeclareFields(Fields& fields);
};

struct NotificationsConfig {
  std::vector<SerializableScheduledNotification> ScheduledNotification;
  std::vector<LanguageWithConfigList> configs;

  void DeclareFields(Fields& fields);
};

}  // namespace ribbon
