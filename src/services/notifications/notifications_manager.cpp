/*
 * Keeps one list of scheduled notifications in step with the platform's sender and the saved copy.
 * The document's dated entries, the reminders and the contest phases all enter through Arm, which
 * sends first and then lists the entry under the id it got back; CancelWhere withdraws by that id.
 * The saved list has to be read before a document is applied, because the two are compared. The
 * texts come from the document as well, so nothing can be sent until one has arrived.
 */
#include "services/notifications/notifications_manager.h"

#include <algorithm>

#include "content/download_manager.h"
#include "core/bus/raise_if_heard.h"
#include "core/events/localization_events.h"
#include "core/localization/languages.h"
#include "core/logging/debug_log.h"
#include "core/platform/market_settings.h"
#include "core/saved/game_data_manager.h"
#include "core/saved/local_path_storage.h"
#include "core/saved/schedule_format.h"
#include "engine/base/enum_names.h"
#include "engine/tasks/waits.h"

namespace ribbon {
namespace {

using Dated = SerializableScheduledNotification;
using enum NotificationComeBackTypeEnum;

// If the game closes 40 seconds after a round, the one-day reminder comes 40 seconds short of a
// day after closing.
constexpr double kRearmSeconds = 60;

struct Reminder {
  NotificationComeBackTypeEnum type;
  int days;

  // The document's texts are looked up by this key, so renaming an enumerator also changes which
  // text is found.
  std::string Key() const { return "notification." + std::string(EnumName(type)); }
};
constexpr Reminder kReminders[] = {{comeBack1, 1}, {comeBack3, 3}, {comeBack5, 5}};

std::string ContestKey(int status) { return NotificationsManager::contestBaseKey + std::to_string(status); }

DateTime Now() { return MarketSettings::Platform().GetDataTimeNow(); }

// English stands in when nobody answers for the localization or no language is current.
SystemLanguage CurrentLanguage() {
  SystemLanguage language = SystemLanguage::English;
  RaiseIfHeard<ILocalizationManager>([&](ILocalizationManager& localization) {
    if (const auto current = localization.CurrLanguage()) language = current->name;
  });
  return language;
}

// The key alone is not enough: one key may be scheduled for two dates, and those are two entries
// sharing a text.
bool IsSame(const Dated& dated, const ScheduledNotification& entry) {
  return dated.key == entry.key && dated.DateTime() == entry.date;
}

// One whose key can't be saved could not be cancelled in a later run.
bool CheckUsable(const Dated& dated) {
  // Everything later calls DateTime() on the entries that stay, which would throw on a date that
  // does not parse.
  if (DateTime::Parse(dated.date) && CanSaveNotificationKey(dated.key)) return true;
  LogError("Skipping a notification with a bad date or key: " + dated.date + " " + dated.key);
  return false;
}

}  // namespace

Task<> NotificationsManager::FinishInit() {
  // Read before the wait, since a later read would overwrite what an arriving document has armed.
  _scheduled = GameDataManager::GetScheduledNotification();
  co_await Until([] { return DownloadManager::IsInitialDownload(); });
  ResetReminderNotificationsEveryFewMinutes().Forget();
}

void NotificationsManager::OnDownloadNotificationConfig(std::shared_ptr<ribbon::NotificationsConfig> config) {
  NotificationsConfig = std::move(config);
  // Has to come first: the steps below compare dates. The erasing changes the shared document
  // itself, so later calls see the shortened list.
  std::erase_if(NotificationsConfig->ScheduledNotification, std::not_fn(CheckUsable));
  DeletePastNotifications();
  DeleteRemovedFromConfigNotification();
  _isInicialised = true;
  for (const Dated& dated : NotificationsConfig->ScheduledNotification) {
    // Entries kept from an earlier run stay armed under their old ids. A duplicate within the
    // document is skipped too, once its first copy is listed.
    if (!FindInList(dated)) Arm({dated.DateTime(), dated.key});
  }
  Save();
}

void NotificationsManager::OnChangeLanguage() {
  if (!NotificationsConfig) return;
  for (const Dated& dated : NotificationsConfig->ScheduledNotification) {
    // What has already been shown is not shown again.
    if (dated.DateTime() <= Now()) continue;
    // The text was fixed at sending, so a new language needs a new send. Without the cancel the
    // player would get both versions.
    CancelWhere(std::bind_front(IsSame, dated));
    Arm({dated.DateTime(), dated.key});
  }
  ResetReminderNotifications();
}

void NotificationsManager::OnDownloadImages() {
  if (!NotificationsConfig) return;
  for (const Dated& dated : NotificationsConfig->ScheduledNotification) {
    if (!dated.IsSuccessLoadImage) continue;
    RunLogged([&] {
      ScheduledNotification* entry = FindInList(dated);
      if (!entry) throw ArgumentError();
      // The path is set before sending, because the whole entry is handed over. The entry stays in
      // the list meanwhile, so a number drawn from the list cannot repeat its old id.
      entry->imagePath = LocalPathStorage::GetCacheLocationFromUrl(dated.imagePath);
      CancelNotification(entry->id);
      entry->id = SendNotification(*entry);
    });
  }
  Save();
}

void NotificationsManager::OnGetServerTime(float timeNextStatus, float timeNextStatus2, int contestStatus) {
  // An earlier answer that still waits for the document is out of date.
  _armingContestPhases.Stop();
  _armingContestPhases = Routine(ArmContestPhases(timeNextStatus, timeNextStatus2, contestStatus));
}

Task<> NotificationsManager::ArmContestPhases(float timeNextStatus, float timeNextStatus2,
                                              int contestStatus) {
  // Withdrawn before the wait, so outdated phases do not linger while the document is on its way.
  // Arming has to wait: applying a document removes contest entries, and the texts are in it.
  for (const int status : {0, 1}) CancelAllNotificationsOfType(ContestKey(status));
  co_await Until([this] { return _isInicialised; });
  // With status 0, phase 1 is announced after timeNextStatus and phase 0 after timeNextStatus2.
  // With status 1 it is the other way round.
  const int nextStatus = contestStatus == 0 ? 1 : 0;
  Arm(ContestKey(nextStatus), timeNextStatus);
  Arm(ContestKey(1 - nextStatus), timeNextStatus2);
  Save();
}

// Pushed back for as long as the game runs, a reminder fires only after that long without play.
Task<> NotificationsManager::ResetReminderNotificationsEveryFewMinutes() {
  for (;;) {
    RunLogged([this] { ResetReminderNotifications(); });
    co_await Delay(kRearmSeconds);
  }
}

void NotificationsManager::ResetReminderNotifications() {
  // Without this, every round would add three more reminders. Three days, for example, become 3 *
  // 86400 = 259200 seconds from now.
  for (const Reminder& reminder : kReminders) CancelAllNotificationsOfType(reminder.Key());
  for (const Reminder& reminder : kReminders) {
    Arm(reminder.Key(), reminder.days * MultiplayerForConvertingDaysToSeconds);
  }
  Save();
}

void NotificationsManager::Arm(const std::string& key, double seconds) {
  // The entry is listed only after the send returns, so a send that throws leaves the list as it
  // was.
  RunLogged([&] { _scheduled.push_back({Now().AddSeconds(seconds), key, SendNotification(key, seconds)}); });
}

void NotificationsManager::Arm(ScheduledNotification entry) {
  RunLogged([&] {
    entry.id = SendNotification(entry);
    _scheduled.push_back(entry);
  });
}

void NotificationsManager::CancelWhere(const std::function<bool(const ScheduledNotification&)>& isWithdrawn) {
  // The predicate runs twice for each entry, here and in the erasing, so it must give the same
  // answer both times. The ids are needed for cancelling, hence the erasing comes last.
  for (const ScheduledNotification& entry : _scheduled) {
    if (!isWithdrawn(entry)) continue;
    DebugLog::LogFormat("Cancel: id:[{0}] title:[{1}]", entry.id, entry.key);
    CancelNotification(entry.id);
  }
  std::erase_if(_scheduled, isWithdrawn);
}

void NotificationsManager::CancelAllNotificationsOfType(const std::string& key) {
  CancelWhere([&](const ScheduledNotification& entry) { return entry.key == key; });
}

// Entries due at this very moment count as past. They leave the list without a cancel call, and
// they leave the document so that it does not arm them again.
void NotificationsManager::DeletePastNotifications() {
  const DateTime now = Now();
  std::erase_if(NotificationsConfig->ScheduledNotification,
                [&](const Dated& dated) { return dated.DateTime() <= now; });
  std::erase_if(_scheduled, [&](const ScheduledNotification& entry) { return entry.date <= now; });
  Save();
}

// An earlier run's reminders and contest phases go too; their own rules arm them again.
void NotificationsManager::DeleteRemovedFromConfigNotification() {
  CancelWhere([this](const ScheduledNotification& entry) {
    return std::ranges::none_of(NotificationsConfig->ScheduledNotification,
                                [&](const Dated& dated) { return IsSame(dated, entry); });
  });
}

// The pointer leads into the list and holds only until an entry is added or removed. Null means
// that no entry has both this key and this date.
ScheduledNotification* NotificationsManager::FindInList(const Dated& dated) {
  const auto entry = std::ranges::find_if(_scheduled, std::bind_front(IsSame, dated));
  return entry == _scheduled.end() ? nullptr : &*entry;
}

NotificationsManager::NotificationData NotificationsManager::SetNotificationData(
    const std::string& key) const {
  const SystemLanguage language = CurrentLanguage();
  std::string_view searched;
  if (NotificationsConfig) {
    const auto& languages = NotificationsConfig->configs;
    const auto texts = std::ranges::find(languages, language, &LanguageWithConfigList::language);
    if (texts != languages.end()) {
      // Set only once the language is found, so an empty name tells OnMissingText that the
      // language or the whole document is lacking, not just this key.
      searched = EnumName(language);
      const auto text = std::ranges::find(texts->configsList, key, &LanguageWithConfigList::Config::key);
      if (text != texts->configsList.end()) {
        // One above the highest id in the list: ids 4 and 7 give 8, and an empty list gives 2.
        const auto latest = std::ranges::max_element(_scheduled, {}, &ScheduledNotification::id);
        return {text->header, text->description, (_scheduled.empty() ? 1 : latest->id) + 1};
      }
    }
  }
  OnMissingText(searched);
  throw KeyNotFoundError("there is no text for the notification " + key);
}

void NotificationsManager::Save() const { GameDataManager::SaveScheduledNotification(_scheduled); }

}  // namespace ribbon
