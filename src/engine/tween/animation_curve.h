#pragma once

#include <vector>

namespace engine {

class Field;
class Fields;

struct Keyframe {
  float time = 0;
  float value = 0;
  // The slopes, in value per second, with which the curve arrives and leaves.
  float inTangent = 0;
  float outTangent = 0;

  void DeclareFields(Fields& fields);
};

// A smooth curve through keys. In a template it is a list, in any order:
//   [{"time": 0, "value": 0, "outTangent": 4}, {"time": 0.3, "value": 1}]
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(const std::vector<Keyframe>& keys);

  // Sorted by time.
  const std::vector<Keyframe>& Keys() const { return _keys; }
  // Returns the key's index. It goes after any key of the same time.
  int AddKey(const Keyframe& key);
  // Throws `OutOfRangeError`.
  void RemoveKey(int index);

  // Outside the keys, the value of the nearest one; 0 without keys.
  float Evaluate(float time) const;

 private:
  std::vector<Keyframe> _keys;
};

void Transfer(const Field& field, AnimationCurve& curve);

}  // namespace engine
