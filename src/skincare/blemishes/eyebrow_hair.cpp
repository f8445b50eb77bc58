/*
 * Plucks a stray hair: the hit that brings its health to zero starts a fall, and the node is
 * destroyed when that ends.
 */
#include "skincare/blemishes/eyebrow_hair.h"

#include "engine/scene/scene_fields.h"
#include "engine/tween/tween.h"

namespace ribbon {

void EyebrowHair::OnStruck() {
  Bounds = {};
  if (--CurrentHealth != 0) return;
  // The target is local y -10 by default: from y 0, at speed 5, the fall lasts 2 seconds.
  TweenLocalMoveY(node(), -fallDistance, fallSpeed).SetSpeedBased().OnComplete(this, [this] {
    node().Destroy();
  });
}

void EyebrowHair::DeclareFields(Fields& fields) {
  BadOnFace::DeclareFields(fields);
  fields("fallSpeed", fallSpeed);
  fields("fallDistance", fallDistance);
}

void EyebrowHairs::DeclareFields(Fields& fields) { fields("side", side); }

}  // namespace ribbon
