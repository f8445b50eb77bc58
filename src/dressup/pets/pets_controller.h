#pragma once

#include "core/events/dressup_events.h"
#include "core/records/catalogue.h"
#include "dressup/pets/pet.h"
#include "dressup/thumbnails/preview_item.h"

namespace ribbon {

struct PetsSettings {
  // Lists the pets that ship with the game.
  std::shared_ptr<Catalogue> localPets;

  void DeclareFields(Fields& fields);
};

// One pet of the catalogue. Her id is the number at the end of her name, which is also her bundle's.
struct PetSettings {
  int Id = 0;
  std::string PetName;
  PreviewItem Previews;
  std::shared_ptr<PetsColors> PreviewsColors;
};

// Keeps the catalogue of pets for the whole run, and the one that stands beside the doll.
class PetsController final : public Subscribed<>, public IPetsController {
 public:
  std::vector<std::string> PetsNames() const {
    return data.localPets ? data.localPets->pets : std::vector<std::string>();
  }
  void SetSprites(std::shared_ptr<Sprite> active, std::shared_ptr<Sprite> inactive);
  Task<std::shared_ptr<Sprite>> GetPetsPicture(std::string petName);
  Task<std::shared_ptr<Sprite>> GetPrisedPetsPicture() { return GetPetsPicture(_prizedPet); }

  Ref<IPetsController> PetsControllerObject() override { return this; }
  Prefab<PetInUI> PrizedPetInUI() const override { return _prizedPetInUI; }
  Ref<Pet> CurrentCreatedPet() const override { return _currentCreatedPet; }
  void OnContestConfigDownload(const std::string& prizedPets,
                               const std::string& prizedPetWeekBefore) override;
  Task<> OnPetLoad(std::string petsName) override;
  Task<Prefab<PetInUI>> GetPrisedPetsUI() override;
  std::vector<std::shared_ptr<Sprite>> buttonsSprites() const override { return {activeItem, defaultItem}; }
  std::vector<PreviewItem> GetItemsPreview() const override;
  std::vector<int> GetCountColors() const override;
  // Choosing the current pet removes her. Of two overlapping choices the newer wins.
  void OnChoosePet(int id) override;
  // A new item each time, in her preset colours.
  Task<std::shared_ptr<SkeletonSlotData>> GetActiveItemActivePet() override;
  void HappyAnimForCurrentPet() override;
  void RemovePet() override;
  Task<Prefab<PetInUI>> GetPrisedPetsWeekBeforeUI() override {
    return LoadUiPet(&PetsController::_prizedPetWeekBefore);
  }

  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override { LoadLocalPets().Forget(); }
  Task<> LoadLocalPets();
  Task<std::pair<std::shared_ptr<Sprite>, std::shared_ptr<PetsColors>>> GetPetsPictureAndColors(
      std::string petName);
  Task<Prefab<Pet>> GetPet(int id);
  Task<> AddPet(int id);
  Task<Prefab<PetInUI>> LoadUiPet(std::string PetsController::* name);
  const PetSettings& EntryOf(int id) const;

  PetsSettings data;
  // The pet page's button.
  std::shared_ptr<Sprite> activeItem;
  std::shared_ptr<Sprite> defaultItem;
  Ref<Node> parentForPets;

  // In the order of their ids.
  std::vector<PetSettings> petSettings;
  // Of the pet that stands there or is on her way; 0 for none.
  int _currentId = 0;
  Routine _arrival;
  Ref<Pet> _currentCreatedPet;
  std::string _prizedPet;
  std::string _prizedPetWeekBefore;
  Task<Prefab<PetInUI>> _prizeLoading;
  Prefab<PetInUI> _prizedPetInUI;
};

// The number after the name's last "_". Throws `FormatError` when there is none.
int PetIdOf(std::string_view petName);

}  // namespace ribbon
