#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/bus/event_bus.h"
#include "core/entities/interfaces.h"
#include "core/types/category.h"
#include "engine/base/color.h"
#include "engine/scene/template.h"

namespace engine {
class Sprite;
}

namespace ribbon {

class DollDressUp;
class EntityBehaviour;
class Pet;
class PetInUI;
class PreviewBehaviour;
class Slider;
struct ColorInHVS;
struct DollItemCategories;
struct PreviewItem;
struct SkeletonSlotData;
struct UnderwearTakeOffCategories;
struct СonflictingCategoryList;  // begins with a Cyrillic letter

// A doll's items by category, each list in the order of its ids.
using WardrobeCatalogue = std::map<Category, std::vector<std::shared_ptr<SkeletonSlotData>>>;

struct IColorSetter : EventInterface<IColorSetter> {
  virtual void OnValueSliderChanged() = 0;
  virtual void ChangeSaturationGradient() = 0;
  virtual void SetSliderToPreviewColor(const ColorInHVS& colorInHvs) = 0;
};

struct IDollDressedUp : EventInterface<IDollDressedUp> {
  virtual void ChangeItems(std::shared_ptr<SkeletonSlotData> item, Category category,
                           const std::vector<Category>& categoriesToClear) = 0;
  virtual void RemoveClothing(const std::vector<std::string>& slotNames, Category category) = 0;
  virtual Ref<DollDressUp> GetThisDoll() = 0;
  // Null when nothing of the category is worn.
  virtual std::shared_ptr<SkeletonSlotData> GetActiveItem(Category category) const = 0;
  virtual void OnMakeScreenShot() = 0;
  virtual void OnZoomDoll() = 0;
  virtual void OnZoomOutDoll() = 0;
};

struct IDressItemsController : EventInterface<IDressItemsController>, virtual IGlobalControllerSubscriber {
  virtual void SetData(std::shared_ptr<СonflictingCategoryList> conflicts,
                       std::shared_ptr<UnderwearTakeOffCategories> takeOffCategories,
                       std::shared_ptr<DollItemCategories> dollItemCategories) = 0;
  virtual void InitList(WardrobeCatalogue catalogue) = 0;
  // Gives what is worn in the category afterwards.
  virtual std::shared_ptr<SkeletonSlotData> OnChooseItem(Category category, int id) = 0;
  // False when the category may not be taken off.
  virtual bool OnRemoveClothing(Category category, int id) = 0;
  virtual std::vector<int> GetColorCountSlotsInCategory(Category category) const = 0;
};

struct IMiddleButtonsController : EventInterface<IMiddleButtonsController> {
  virtual void OnStart() = 0;
  virtual void OnSwapScreen(int index) = 0;
  virtual void OnClickSomeButton(int instanceId, Category category) = 0;
  virtual void OnMainMenuClick() = 0;
  virtual void OnMoveOnOtherScreen() = 0;
};

struct IPaletteController : EventInterface<IPaletteController>, virtual IGlobalControllerSubscriber {
  virtual void SetNewColorToAttachments(Color color) = 0;
  virtual void OnButtonClick(int instanceID) = 0;
  virtual void OnItemClick(Ref<PreviewBehaviour> previewBehaviour, bool isPaletteClick) = 0;
  virtual void OnBtnClosePaletteClick() = 0;
  virtual void HideSliders(bool withSound) = 0;
  virtual void InitNewDataToColorButtons(std::shared_ptr<SkeletonSlotData> activeItem, int countColors) = 0;
  virtual void CreateColorNumbers(int count) = 0;
};

struct IPetsController : EventInterface<IPetsController> {
  // The controller itself, for callers that await its tasks.
  virtual Ref<IPetsController> PetsControllerObject() = 0;
  // Empty until this week's prize has loaded.
  virtual Prefab<PetInUI> PrizedPetInUI() const = 0;
  virtual Ref<Pet> CurrentCreatedPet() const = 0;
  virtual void OnContestConfigDownload(const std::string& prizedPets,
                                       const std::string& prizedPetWeekBefore) = 0;
  virtual Task<> OnPetLoad(std::string petsName) = 0;
  virtual Task<Prefab<PetInUI>> GetPrisedPetsUI() = 0;
  // The pet page's button: chosen, then not chosen.
  virtual std::vector<std::shared_ptr<Sprite>> buttonsSprites() const = 0;
  virtual std::vector<PreviewItem> GetItemsPreview() const = 0;
  virtual std::vector<int> GetCountColors() const = 0;
  virtual void OnChoosePet(int id) = 0;
  virtual Task<std::shared_ptr<SkeletonSlotData>> GetActiveItemActivePet() = 0;
  virtual void HappyAnimForCurrentPet() = 0;
  virtual void RemovePet() = 0;
  virtual Task<Prefab<PetInUI>> GetPrisedPetsWeekBeforeUI() = 0;
};

struct IPreviewItemController : EventInterface<IPreviewItemController> {
  virtual void OnMainMenuClick() = 0;
  virtual void OnChoseNewCategory(Category category) = 0;
  virtual void OnItemClick(int instanceID) = 0;
  // A chosen pet who could not be brought: her thumbnail no longer looks chosen.
  virtual void OnPetNotArrived(int id) = 0;
};

struct ISliderMover : EventInterface<ISliderMover>, virtual IMover {
  // Gives the handle, which is what the drag moves.
  virtual Ref<EntityBehaviour> SetEntity(Ref<Slider> slider) = 0;
};

struct IUnderwearController : EventInterface<IUnderwearController> {
  // Whether to hide the bra, and whether to hide the underpants.
  virtual std::pair<bool, bool> CheckOnUnderwear(bool isHaveBra, bool isHaveUnderPants,
                                                 const std::vector<Category>& worn) const = 0;
};

struct IZoomController : EventInterface<IZoomController> {
  virtual void OnCategoryButtonClick(bool isNeedZoom) = 0;
  // Resets the zoom at once.
  virtual void OnChangeScreen(bool isDressUp) = 0;
};

}  // namespace ribbon
