/*
 * Opens the privacy policy or the terms from code, or from a click on a node that carries the
 * matching component.
 */
#pragma once

#include "core/entities/entity_behaviour.h"
#include "engine/input/pointer_events.h"

namespace ribbon {

// In the browser.
void OpenPrivacyPolicy();
void OpenTermsOfUse();

class PrivacyPolicyButton final : public EntityBehaviour, public IPointerClickHandler {
  // Private here, so clicks reach it through the interface.
  void OnPointerClick(const PointerEventData&) override { OpenPrivacyPolicy(); }
};

class TermsOfUseButton final : public EntityBehaviour, public IPointerClickHandler {
  void OnPointerClick(const PointerEventData&) override { OpenTermsOfUse(); }
};

}  // namespace ribbon
