/*
 * Sweeps one shader value from min to max over and over, adding speedAnim at each fixed step,
 * until isPlayAnim is false.
 */
#include "core/ui/shader_animator.h"

#include "engine/draw/material.h"
#include "engine/scene/scene_fields.h"
#include "engine/tasks/waits.h"

namespace ribbon {

void ShaderAnimator::DeclareFields(Fields& fields) {
  fields("isPlayAnim", isPlayAnim);
  fields("speedAnim", speedAnim);
  fields("material", _material);
  fields("min", min);
  fields("max", max);
}

void ShaderAnimator::GetRequiredPosSettings() {
  _halfScreenWight = GetPosSettings().mainMenuSettings.screenWight / 2;
}

void ShaderAnimator::Start() {
  GetRequiredPosSettings();
  Rewind();
  _blushCoroutine = StartRoutine(Sweep());
}

void ShaderAnimator::Rewind() {
  _value = min;
  _halfScreenWight = max;
}

Task<> ShaderAnimator::Sweep() {
  while (isPlayAnim) {
    if (!_material) throw NullReferenceError(node().Path() + " has no material to animate");
    _value += speedAnim;
    _material->SetFloat("_fld", _value);
    // Tested after the value is sent, so one just past max still reaches the material: min 0, max
    // 1 and speed 0.4 send 0.4, 0.8, 1.2, then 0.4 again.
    if (_value > _halfScreenWight) Rewind();
    co_await FixedStep();
  }
}

}  // namespace ribbon
