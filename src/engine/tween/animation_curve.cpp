/*
 * Evaluates a smooth curve through keys that stay sorted by time, which the binary searches here
 * depend on. Construction and reading from data both go through AddKey, so keys in any order end
 * up sorted.
 */
#include "engine/tween/animation_curve.h"

#include <algorithm>
#include <utility>

#include "engine/base/errors.h"
#include "engine/data/fields.h"

namespace engine {

void Keyframe::DeclareFields(Fields& fields) {
  fields("time", time);
  fields("value", value);
  fields("inTangent", inTangent);
  fields("outTangent", outTangent);
}

AnimationCurve::AnimationCurve(const std::vector<Keyframe>& keys) {
  for (const Keyframe& key : keys) AddKey(key);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  const auto added = _keys.insert(std::ranges::upper_bound(_keys, key.time, {}, &Keyframe::time), key);
  return static_cast<int>(added - _keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || std::cmp_greater_equal(index, _keys.size())) {
    throw OutOfRangeError("the curve has no key " + std::to_string(index));
  }
  _keys.erase(_keys.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::time);
  if (next == _keys.begin()) return next->value;
  const Keyframe& from = *(next - 1);
  if (next == _keys.end()) return from.value;

  // The cubic Hermite spline between the two keys.
  const float span = next->time - from.time;
  // The search gives from.time <= time < next->time, so the span is above zero even where keys
  // share a time.
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  // The second term bends the curve by the slopes and is 0 at both keys. From value 0 at time 0
  // with slope 4 to value 1 at 0.3 with slope 0, time 0.15 gives 0.5 + 0.3 * 0.25 * 2 = 0.65.
  return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.outTangent * rest - next->inTangent * t);
}

void Transfer(const Field& field, AnimationCurve& curve) {
  std::vector<Keyframe> keys = curve.Keys();
  Transfer(field, keys);
  if (field.IsReading()) curve = AnimationCurve(keys);
}

}  // namespace engine
