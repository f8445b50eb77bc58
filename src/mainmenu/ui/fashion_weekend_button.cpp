/*
 * Places the contest button from the layout, opens the contest window on a tap, and runs an
 * endless pulse in which the button grows while its hint fades in, then shrinks while the hint
 * fades out. One routine drives the pulse and awaits a tween sequence for each half, so stopping
 * has to end both.
 */
#include "mainmenu/ui/fashion_weekend_button.h"

#include "core/bus/event_bus.h"
#include "core/events/navigation_events.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {
namespace {
constexpr float kPulseGrowth = 0.05f;
}

void FashionWeekendButton::DeclareFields(Fields& fields) {
  CustomButton::DeclareFields(fields);
  fields("activeContestHint", activeContestHint);
  fields("animateTime", animateTime);
}

void FashionWeekendButton::GetRequiredPosSettings() {
  const auto& layout = GetPosSettings().mainMenuSettings;
  node().SetLocalPosition(Vec3(layout.fashionWeekend, 0));
  NormalScale = layout.fashionWeekendScale;
  node().SetLocalScale(NormalScale);
}

void FashionWeekendButton::OnClick() { EventBus::Send(&IPopUpManager::OnCallPopUp, PopUpName::Contest); }

void FashionWeekendButton::AnimateToNextScreen() {
  // A second call while the pulse runs changes nothing, so two routines never scale the node at
  // once.
  if (std::exchange(_isAnimated, true)) return;
  _pulse = Routine(Pulse());
}

void FashionWeekendButton::StopAnimate() {
  _isAnimated = false;
  // Stopped outright, or a restart in the same frame would leave two pulses running.
  _pulse.Stop();
  // The half under way is a tween of its own, and has to end before the scale is put back to rest.
  _halfPulse.Kill();
  node().SetLocalScale(Vec3(NormalScale));
  activeContestHint->SetEnabled(false);
}

Task<> FashionWeekendButton::Pulse() {
  activeContestHint->SetEnabled(true);
  for (;;) {
    // With a normal scale of 1 the button swells to 1.05 and returns to 1. At the default
    // animateTime of 0.5 s that makes one pulse a second.
    co_await HalfPulse(NormalScale + kPulseGrowth, 1);
    co_await HalfPulse(NormalScale, 0);
  }
}

Sequence FashionWeekendButton::HalfPulse(float scale, float hintAlpha) {
  return _halfPulse = Sequence::Create()
                          .Append(TweenScale(node(), Vec3(scale), animateTime))
                          .Join(TweenFade(*activeContestHint, hintAlpha, animateTime));
}

}  // namespace ribbon
