/*
 * Keeps a label of remaining time current while the panel is enabled. Enabling starts a loop that
 * waits for the three unit signs, then writes the time and sleeps; disabling stops it. A language
 * change replaces only the signs, so the label shows them at the loop's next pass.
 */
#include "contest/windows/time_panel.h"

#include <fmt/core.h>

#include "core/events/localization_events.h"
#include "engine/scene/scene_fields.h"
#include "engine/tasks/waits.h"

namespace ribbon {

std::string TimePanel::LabelFor(float seconds) const {
  const auto allMinutes = static_cast<long long>(seconds / 60.0);
  // 93,900 seconds are 1,565 minutes: 1 day, 26 % 24 = 2 hours and 5 minutes. Seconds are cut off,
  // so below one minute the label is empty.
  const long long days = allMinutes / (24 * 60), hours = allMinutes / 60 % 24, minutes = allMinutes % 60;
  std::string label;
  if (days > 0) label += fmt::format("{0}{1} ", days, _daySign);
  if (hours > 0) label += fmt::format("{0}{1} ", hours, _hourSign);
  if (minutes > 0) label += fmt::format("{0} {1} ", minutes, _minuteSign);
  return label;
}

void TimePanel::OnChangeLanguage() {
  _minuteSign = EventBus::Query(&ILocalizationManager::GetText, "key.min");
  _hourSign = EventBus::Query(&ILocalizationManager::GetText, "key.h");
  _daySign = EventBus::Query(&ILocalizationManager::GetText, "key.d");
}

void TimePanel::DeclareFields(Fields& fields) {
  Panel::DeclareFields(fields);
  fields("timeText", timeText);
}

void TimePanel::OnEnable() {
  Subscribed::OnEnable();
  SubscribeOnLanguageChange();
  _gettingTime = Routine(Refresh());
}

void TimePanel::OnDisable() {
  _gettingTime.Stop();
  UnSubscribeOnLanguageChange();
  Subscribed::OnDisable();
}

Task<> TimePanel::Refresh() {
  constexpr double kPeriodSeconds = 10;
  // Holds back the first text until each sign is non-empty, so the label does not start with bare
  // numbers.
  co_await While([this] { return _daySign.empty() || _hourSign.empty() || _minuteSign.empty(); });
  for (;;) {
    timeText->SetText(LabelFor(EventBus::Query(&IContestController::TimeToReRequestCurrentStatus)));
    co_await Delay(kPeriodSeconds);
  }
}

void TimePanelWithRotatingClock::DeclareFields(Fields& fields) {
  TimePanel::DeclareFields(fields);
  fields("spriteRenderer", spriteRenderer);
  fields("rotationSpeed", rotationSpeed);
}

void TimePanelWithRotatingClock::Update() {
  if (!spriteRenderer) return;
  Node& hand = spriteRenderer->node();
  // The angle is normalized before the step is added, so it does not keep growing.
  hand.SetLocalRotation({0, 0, NormalizeAngle(hand.LocalRotation().z) + rotationSpeed});
}

}  // namespace ribbon
