/*
 * Shows and hides a loading panel and spins its circle. Starting, stopping and destroying all go
 * through OnOffComponents, which keeps the flag, the tween and the two nodes in step.
 */
#include "core/ui/loading_circle_rotation_ui.h"

#include "engine/scene/scene_fields.h"

namespace ribbon {

void LoadingCircleRotationUI::DeclareFields(Fields& fields) {
  fields("loadingPanel", loadingPanel);
  fields("loadingCircle", loadingCircle);
}

void LoadingCircleRotationUI::StartRotate() {
  // A call while the circle spins changes nothing; if the flag is set but the tween has ended, it
  // starts afresh.
  if (_activeNow && _tween.IsActive()) return;
  OnOffComponents(true);
  loadingCircle->SetLocalRotation(Vec3());
  // Relative turns at a linear speed follow one another without a pause.
  _tween = TweenLocalRotate(*loadingCircle, Vec3(0, 0, -360), 1, RotateMode::Beyond360)
               .SetRelative()
               .SetEase(Ease::Linear)
               .SetLoops(Tween::kForever);
}

void LoadingCircleRotationUI::StopRotateAndHide() {
  OnOffComponents(false);
  if (loadingCircle) loadingCircle->SetLocalRotation(Vec3());
}

void LoadingCircleRotationUI::Destroy() { OnOffComponents(false); }

void LoadingCircleRotationUI::OnOffComponents(bool isOn) {
  _activeNow = isOn;
  if (!isOn) _tween.Kill();
  // Either may be gone already when their window is being destroyed.
  if (loadingPanel) loadingPanel->SetActive(isOn);
  if (loadingCircle) loadingCircle->SetActive(isOn);
}

}  // namespace ribbon
