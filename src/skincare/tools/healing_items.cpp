/*
 * Seats a dropped healing item on an eye, then lets it fall and fade. FindParent picks an eye
 * point, reparents the item to it and flies it to that point's local zero; the base class goes by
 * free side or distance, while patches go left, then right. FallAfter runs later and destroys the
 * node.
 */
#include "skincare/tools/healing_items.h"

#include <algorithm>
#include <cmath>

#include "core/events/audio_events.h"
#include "engine/scene/scene_fields.h"
#include "engine/tween/tween.h"
#include "skincare/blemishes/spawn_places.h"

namespace ribbon {

namespace {

constexpr float kFadeSeconds = 1;

float Distance(const Node& a, const Node& b) {
  const Vec3 gap = a.Position() - b.Position();
  return std::hypot(gap.x, gap.y);
}

}  // namespace

void HealingBadCircle::FindParent() {
  const auto left = EventBus::Query(&IBadCircle::LeftPoint);
  const auto right = EventBus::Query(&IBadCircle::RightPoint);
  // The finger can be over the free eye while the slice beside it is nearer to the taken one.
  const std::vector<SidesEnum> freeSides = EventBus::Query(&IBadCircle::FreeSides);
  // A sole free side wins whatever the distances. Otherwise the nearer point is taken, and a tie
  // goes right.
  const bool isLeft = freeSides.size() == 1
                          ? freeSides.front() == SidesEnum::LeftSide
                          : Distance(node(), left->Transform()) < Distance(node(), right->Transform());
  const auto point = isLeft ? left : right;
  // Keeping the world position lets the flight to local zero start where the item was let go.
  node().SetParent(&point->Transform(), Keep::World);
  EventBus::RaiseEvent<IBadCircle>([&](IBadCircle& circle) { circle.RemoveFromPointList(point); });
  MoveToZeroPos();
}

void HealingBadCircle::DeclareFields(Fields& fields) {
  fields("spriteRenderer", spriteRenderer);
  fields("speedReturn", speedReturn);
  fields("distanceFall", distanceFall);
  fields("speedFall", speedFall);
}

void HealingBadCircle::MoveToZeroPos() {
  TweenLocalMove(node(), Vec3(), 2 * speedReturn).SetSpeedBased().OnComplete(this, [] {
    EventBus::Send(&IAudioManger::PlaySound, SoundName::patch);
  });
}

Task<> HealingBadCircle::FallAfter(float seconds) {
  co_await Delay(seconds);
  // From local y 0 to -5 at speed 5 the fall takes one second, as long as the fade. The fade's end
  // destroys the node, so a slower fall would be cut short.
  TweenLocalMoveY(node(), distanceFall, speedFall).SetSpeedBased();
  co_await TweenFade(*spriteRenderer, 0, kFadeSeconds);
  node().Destroy();
}

void HealingPatches::FindParent() {
  // The list arrives filled. Empty means the first patch: it goes left and adds LeftSide.
  // {LeftSide} means the second: it goes right, brings the size to 2 and removes both sides.
  const bool isSecond = std::ranges::count(sidesEnum, SidesEnum::LeftSide) > 0;
  const auto point = EventBus::Query(isSecond ? &IBadCircle::RightPoint : &IBadCircle::LeftPoint);
  spriteRenderer->SetFlipX(isSecond);
  sidesEnum.push_back(isSecond ? SidesEnum::RightSide : SidesEnum::LeftSide);
  node().SetParent(&point->Transform(), Keep::World);
  MoveToZeroPos();
  if (sidesEnum.size() != 2) return;
  EventBus::RaiseEvent<IBadCircle>([this](IBadCircle& circle) {
    for (const SidesEnum side : sidesEnum) circle.RemoveFromPointList(side);
  });
}

}  // namespace ribbon
