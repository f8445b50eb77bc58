#pragma once

#include "core/entities/interfaces.h"
#include "engine/tween/tween.h"

namespace ribbon {

// The doll shuts her eyes while such a tool is held.
struct IToolClosingEyes {
  static void CloseEyesDoll();
  static void OpenEyes();
};

// A tool with one angle in the hand and another at rest.
class IToolRotating : public virtual ITransformable {
 protected:
  void ImmediateRotation(float z);
  void KillRotateTween() const { CurrentRotate.Kill(); }
  // Begins once the tool has finished treating, unless it has been picked up again.
  void GradualRotation(float z, float time) { TurnWhenFree(z, time).Forget(); }

 private:
  Task<> TurnWhenFree(float z, float time);

  Tween CurrentRotate;
};

}  // namespace ribbon
