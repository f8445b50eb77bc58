#pragma once

#include "core/entities/entity_behaviour.h"
#include "engine/scene/template.h"

namespace ribbon {

class PetInUI;

// A copy of a prize pet, centred on the parent.
Ref<PetInUI> CreatePrizePet(const Prefab<PetInUI>& prize, const Ref<Node>& parent);

// Shows this week's prize pet as soon as she has loaded, and a stand-in until then.
class PetInCloudPanel final : public EntityBehaviour {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnEnable() override;
  Task<> ShowPet();

  Ref<Node> parentForPet;
  Ref<Node> defaultPet;
  Ref<PetInUI> _petInUI;
};

}  // namespace ribbon
