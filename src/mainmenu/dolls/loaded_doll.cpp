/*
 * Shows a turning spinner in a download's place while it is near the screen, and clears itself
 * away when the doll arrives. The active flag and the tween change together through StartRotate
 * and StopRotateAndHide.
 */
#include "mainmenu/dolls/loaded_doll.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/input/colliders.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/scene_fields.h"
#include "mainmenu/ui/endless_turn.h"

namespace ribbon {

void LoadedDoll::DeclareFields(Fields& fields) {
  fields("spriteRenderer", spriteRenderer);
  fields("boxCollider2D", boxCollider2D);
}

void LoadedDoll::EnableDisableAnim() {
  if (IsNearCentre() == _activeNow) return;
  _activeNow ? StopRotateAndHide() : StartRotate();
}

void LoadedDoll::StartRotate() {
  // Starts again if the flag is set but the tween has ended.
  if (_activeNow && _tween.IsActive()) return;
  _activeNow = true;
  spriteRenderer->SetEnabled(true);
  _tween = TurnEndlessly(spriteRenderer->node(), 1);
}

void LoadedDoll::StopRotateAndHide() {
  _activeNow = false;
  _tween.Kill();
  spriteRenderer->SetEnabled(false);
  // Back upright, so the next turn starts from zero.
  spriteRenderer->node().SetLocalRotation(Vec3());
}

void LoadedDoll::Destroy() {
  StopRotateAndHide();
  for (Node* part : {&spriteRenderer->node(), &boxCollider2D->node()}) {
    // Hidden at once: the doll already stands here, and destruction waits for the end of the frame.
    part->SetActive(false);
    part->Destroy();
  }
  // The node lives on as the doll's parent, so its own click and drag handlers must go, or it
  // would still answer input as a placeholder.
  for (const auto& component : node().Components()) {
    if (dynamic_cast<IPointerClickHandler*>(component.get()) ||
        dynamic_cast<IDragHandler*>(component.get())) {
      component->DestroyComponent();
    }
  }
  DestroyComponent();
}

}  // namespace ribbon
