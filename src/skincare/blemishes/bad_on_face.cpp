/*
 * Gives blemishes their life cycle: they announce themselves, lose health and opacity with each
 * strike, and report their removal when the node is destroyed.
 */
#include "skincare/blemishes/bad_on_face.h"

#include "core/events/skincare_events.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

void BadOnFace::OnStruck() {
  if (CurrentHealth <= 0) return;
  // With three hits, full opacity falls to 2/3 and then 1/3, and the third strike destroys the
  // node.
  if (--CurrentHealth == 0) return node().Destroy();
  spriteRenderer->SetAlpha(spriteRenderer->GetColor().a - 1.f / static_cast<float>(hitsToDestroy));
}

void BadOnFace::DeclareFields(Fields& fields) {
  fields("spriteRenderer", spriteRenderer);
  fields("hitsToDestroy", hitsToDestroy);
  fields("boxAreaSize", boxAreaSize);
}

void BadOnFace::RiseEvent() { EventBus::Send(&ISomethingBadOnFaceList::AddSomethingBad, this); }

void BadOnFace::Awake() {
  EntityBehaviourRiserEventOnAwake::Awake();
  CurrentHealth = hitsToDestroy;
}

// Not at creation, since its creator moves it afterwards.
void BadOnFace::Start() {
  const Rect picture = spriteRenderer->Bounds();
  Bounds = {picture.min - boxAreaSize, picture.max + boxAreaSize};
}

// Runs however the node came to be destroyed, not just after the last strike.
void BadOnFace::OnDestroy() { EventBus::Send(&ISomethingBadOnFaceList::RemoveSomethingBad, this, true); }

}  // namespace ribbon
