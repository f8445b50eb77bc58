#pragma once

#include "core/entities/entity_behaviour.h"
#include "engine/tween/tween.h"

namespace ribbon {

// A loading panel with a circle that makes one clockwise turn a second.
//
// Fields: loadingPanel, loadingCircle (both nodes).
class LoadingCircleRotationUI : public EntityBehaviour {
 public:
  void StartRotate();
  void StopRotateAndHide();
  // Hides it, and leaves the circle turned as it is.
  void Destroy();
  void OnOffComponents(bool isOn);

  void DeclareFields(Fields& fields) override;

 protected:
  void OnDisable() override { StopRotateAndHide(); }

 private:
  Ref<Node> loadingPanel;
  Ref<Node> loadingCircle;
  bool _activeNow = false;
  Tween _tween;
};

}  // namespace ribbon
