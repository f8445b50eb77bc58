#pragma once

#include "contest/windows/panels.h"
#include "core/events/contest_events.h"
#include "core/localization/localization_element.h"
#include "engine/draw/text.h"

namespace ribbon {

// The time to the contest's next stage, refreshed every ten seconds while it shows.
class TimePanel : public Subscribed<Panel>, public ITimePanel, public IGettingEventThenLanguageChanged {
 public:
  // "1d 2h 5 min ", without the parts that are 0.
  std::string LabelFor(float seconds) const;

  void OnChangeLanguage() override;
  void DeclareFields(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task<> Refresh();

  Ref<Text> timeText;
  Routine _gettingTime;
  std::string _daySign, _hourSign, _minuteSign;
};

class TimePanelWithRotatingClock final : public TimePanel {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void Update() override;

  // The clock's hand, and its degrees a frame.
  Ref<Renderer> spriteRenderer;
  float rotationSpeed = 0;
};

// The time label on the vote's gate.
class AdMobPanel final : public TimePanel {};

}  // namespace ribbon
