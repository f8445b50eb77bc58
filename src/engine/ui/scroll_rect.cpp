/*
 * Scrolling is kept as one offset along the axis, 0 at the start and `Range()` at the far end.
 * Drag events write the offset straight away; `LateUpdate` then either measures a velocity from
 * how far it moved or, with no finger down, lets `Coast` spend that velocity. `Place` runs last
 * and turns the offset into the content's position.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_fields.h"
#include "engine/tasks/clock.h"
#include "engine/ui/stack_layout.h"

namespace engine {
namespace {

constexpr float kOverscrollShare = 0.35f;  // of the finger's travel beyond an end
// Rates per second.
constexpr float kFriction = 3;
constexpr float kSpring = 16;
constexpr float kVelocitySmoothing = 20;
// In canvas units.
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5f;

}  // namespace

float ScrollRect::NormalizedPosition() const { return Range() > 0 ? _offset / Range() : 0; }

void ScrollRect::SetNormalizedPosition(float position) {
  // The range depends on the content's length, so the layout has to be up to date before the
  // fraction is turned into an offset.
  if (const auto layout = _content->GetComponent<StackLayout>()) layout->Arrange();
  _offset = _previousOffset = std::clamp(position, 0.f, 1.f) * Range();
  _velocity = 0;
  Place();
}

bool ScrollRect::IsMoving() const {
  return _isDragging || _velocity != 0 || _offset < 0 || _offset > Range();
}

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
  _isDragging = true;
  _velocity = 0;
  // Offset plus pointer coordinate stays constant during a drag. Grabbed at 100 with offset 40,
  // the sum is 140; at 70 the wanted offset is 70.
  _grabOffset = _offset + Along(eventData.worldPressPosition);
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
  const float wanted = _grabOffset - Along(eventData.worldPosition);
  // With a range of 200, a wanted offset of 300 gives 200 + 0.35 * 100 = 235.
  _offset = std::lerp(std::clamp(wanted, 0.f, Range()), wanted, kOverscrollShare);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { _isDragging = false; }

void ScrollRect::DeclareFields(Fields& fields) {
  fields("content", _content);
  fields("axis", _axis);
  fields("centerWhenShort", _centerWhenShort);
}

void ScrollRect::LateUpdate() {
  const float seconds = Clock::DeltaTime();
  if (!_content || seconds <= 0) return;
  if (_isDragging) {
    // The exponential makes the smoothing depend on elapsed time, not on the frame rate.
    const float share = 1 - std::exp(-kVelocitySmoothing * seconds);
    _velocity = std::lerp(_velocity, (_offset - _previousOffset) / seconds, share);
  } else {
    Coast(seconds);
  }
  _previousOffset = _offset;
  Place();
}

void ScrollRect::Coast(float seconds) {
  _offset += _velocity * seconds;
  const float rest = std::clamp(_offset, 0.f, Range());
  // Beyond an end the speed dies faster, so the spring below can win.
  _velocity *= std::exp(-(rest == _offset ? kFriction : 2 * kSpring) * seconds);
  _offset = std::lerp(rest, _offset, std::exp(-kSpring * seconds));
  // Exponential decay never quite reaches zero; these cut-offs let `IsMoving` turn false.
  if (std::abs(_velocity) < kRestSpeed) _velocity = 0;
  if (std::abs(_offset - rest) < kRestDistance) _offset = rest;
}

void ScrollRect::Place() {
  const Rect view = node().LocalRect();
  const Rect content = _content->LocalRect();
  const float inset = (_centerWhenShort ? std::max(Slack(), 0.f) / 2 : 0) - _offset;
  Vec2 position(_content->LocalPosition());
  if (_axis == Axis::Horizontal) {
    position.x = view.min.x + inset - content.min.x;
  } else {
    position.y = view.max.y - inset - content.max.y;
  }
  if (position != Vec2(_content->LocalPosition())) _content->SetLocalPosition(position);
}

// Negative when the content is longer: a view of 300 and content of 500 give -200, hence a range
// of 200.
float ScrollRect::Slack() const { return (node().Size() - _content->Size())[static_cast<int>(_axis)]; }

float ScrollRect::Range() const { return std::max(-Slack(), 0.f); }

// Grows towards the content's end.
float ScrollRect::Along(Vec2 worldPoint) const {
  const Vec2 point = node().LocalToWorld().Inverse() * worldPoint;
  return _axis == Axis::Horizontal ? point.x : -point.y;
}

}  // namespace engine
