/*
 * Makes centred copies of prize pets and shows this week's in its panel. Enabling starts ShowPet,
 * which waits until the pets controller has the prefab; once a copy exists, later enablings keep
 * it.
 */
#include "contest/windows/pet_in_cloud_panel.h"

#include "core/entities/entity_creator.h"
#include "core/events/dressup_events.h"
#include "dressup/pets/pet.h"
#include "engine/scene/scene_fields.h"
#include "engine/tasks/waits.h"

namespace ribbon {

Ref<PetInUI> CreatePrizePet(const Prefab<PetInUI>& prize, const Ref<Node>& parent) {
  const Ref<PetInUI> pet = EntityCreator::CreateEntity(prize, parent);
  // The pivot goes to the middle first, so that the zero position below applies to the pet's
  // centre.
  pet->node().SetPivot({0.5f, 0.5f});
  pet->node().SetAnchoredPosition({});
  return pet;
}

void PetInCloudPanel::DeclareFields(Fields& fields) {
  fields("parentForPet", parentForPet);
  fields("defaultPet", defaultPet);
}

void PetInCloudPanel::OnEnable() {
  if (!_petInUI) StartRoutine(ShowPet());
}

Task<> PetInCloudPanel::ShowPet() {
  const Ref<IPetsController> pets = EventBus::Query(&IPetsController::PetsControllerObject);
  if (!pets->PrizedPetInUI()) co_await Until([pets] { return static_cast<bool>(pets->PrizedPetInUI()); });
  _petInUI = CreatePrizePet(pets->PrizedPetInUI(), parentForPet);
  defaultPet->SetActive(false);
}

}  // namespace ribbon
