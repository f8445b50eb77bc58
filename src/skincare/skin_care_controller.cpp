/*
 * Opens the skin-care screens for a doll and clears them again on the way to the main menu. An
 * opening keeps a fixed order: the long-lived parts are readied, the doll is created and checked,
 * her tools are laid out, and her pictures are copied into the shared settings from which the
 * blemishes are then made. The parts are built once and reused, so whatever belongs to one doll
 * has to be dropped before the next.
 */
#include "skincare/skin_care_controller.h"

#include "content/assets/asset_loader.h"
#include "content/download_manager.h"
#include "core/entities/entity_creator.h"
#include "core/events/content_events.h"
#include "engine/scene/scene_fields.h"
#include "skincare/blemishes/bad_on_face_controller.h"
#include "skincare/blemishes/founder_bad_entity.h"
#include "skincare/doll_skinning_care.h"
#include "skincare/skin_care_screen_changer.h"
#include "skincare/skin_care_settings.h"
#include "skincare/tools/tools_controller.h"

namespace ribbon {

struct SkinCareController::Parts {
  explicit Parts(const SkinCareSettings& settings)
      : _toolsController(settings.toolsMoverData, settings.currentToolsOnTableListData),
        _skinCareScreenChanger(static_cast<int>(settings.slotsOnTable.size()), SceneNames::SkinCare) {
    // Subscribed in the body, when all members are constructed, so that no event reaches a part
    // whose neighbours don't exist yet.
    _skinCareScreenChanger.Subscribe();
    _badOnFaceController.SubscribeComponent();
    _toolsController.SubscribeComponent();
  }

  // The parts that the constructor subscribed leave in the opposite order.
  void Unsubscribe() {
    _toolsController.UnsubscribeComponent();
    _badOnFaceController.UnsubscribeComponent();
    _skinCareScreenChanger.Unsubscribe();
    _founderEntity.Unsubscribe();
  }

  ToolsController _toolsController;
  SkinCareScreenChanger _skinCareScreenChanger;
  BadOnFaceController _badOnFaceController;
  FounderBadEntity _founderEntity;
};

// Defaulted here because the header only declares Parts, and a unique_ptr can't delete an
// incomplete type.
SkinCareController::SkinCareController() = default;
SkinCareController::~SkinCareController() = default;

// The name is taken by value, so that the coroutine owns it across its waits.
Task<> SkinCareController::InitializeScreen(std::string dollName) {
  PrepareParts();
  _dollSkinningCare = co_await DownloadManager::DollLdr()->InstantiateSkinningCareDoll(
      dollName, skinCareSettings->parentForDoll);
  // A template that falls short throws here, before tools are made from it. The doll is already
  // stored, so OnExitToMainMenu can still destroy her.
  _dollSkinningCare->CheckComplete();
  co_await LayOutTools();

  skinCareSettings->badCircleCreatorData.BadCircleSprite = _dollSkinningCare->DarkCircles();
  const EyebrowHairsCreatorData& ownHairs = _dollSkinningCare->eyebrowHairsCreatorData;
  // Each side is taken over separately: a doll with only LeftHairs set leaves the settings'
  // RightHairs as they are.
  if (ownHairs.LeftHairs) skinCareSettings->eyebrowHairsCreatorData.LeftHairs = ownHairs.LeftHairs;
  if (ownHairs.RightHairs) skinCareSettings->eyebrowHairsCreatorData.RightHairs = ownHairs.RightHairs;
  CreateBlemishes();
}

// Unlike InitializeScreen, this replaces the hair data whole, even where a side is unset, and
// leaves the picture for dark circles alone.
Task<> SkinCareController::InitializeTestScreen(Prefab<DollSkinningCare> doll) {
  PrepareParts();
  _dollSkinningCare = EntityCreator::CreateEntity(doll, skinCareSettings->parentForDoll);
  _dollSkinningCare->CheckComplete();
  co_await LayOutTools();
  skinCareSettings->eyebrowHairsCreatorData = _dollSkinningCare->eyebrowHairsCreatorData;
  CreateBlemishes();
}

void SkinCareController::OnExitToMainMenu() {
  // Without parts no opening has got past its first step, so there is nothing to clear.
  if (!_parts) return;
  CancelTasks();
  _parts->_badOnFaceController.ForgetDoll();
  _parts->_toolsController.DestroyObjects();
  if (_dollSkinningCare) _dollSkinningCare->node().Destroy();
  // These would keep the doll's pictures loaded.
  skinCareSettings->maskSprite = nullptr;
  skinCareSettings->badCircleCreatorData.BadCircleSprite = nullptr;
}

void SkinCareController::DeclareFields(Fields& fields) { fields("skinCareSettings", skinCareSettings); }

void SkinCareController::OnDisable() {
  if (_parts) _parts->Unsubscribe();
}

// Before the first wait, so that skin care's screens are counted before those of dress-up.
void SkinCareController::PrepareParts() {
  // The number of screens is fixed here by the first opening; later dolls reuse the parts with
  // that count.
  if (!_parts) _parts = std::make_unique<Parts>(*skinCareSettings);
  _parts->_badOnFaceController.ForgetDoll();
}

Task<> SkinCareController::LayOutTools() {
  const auto sets = co_await DownloadManager::AssetLoader()->LoadSetOfSlots(_dollSkinningCare->slotsKeys);
  _parts->_toolsController.CreateObjects(sets, _dollSkinningCare->spriteAtlas,
                                         skinCareSettings->parentForTools);
}

void SkinCareController::CreateBlemishes() {
  // The settings must be filled before CreateBad, which is handed nothing else about the doll.
  skinCareSettings->maskSprite = _dollSkinningCare->maskSprite;
  skinCareSettings->pixelsPerUnit = _dollSkinningCare->pixelsPerUnit;
  _parts->_badOnFaceController.CreateBad(skinCareSettings);
}

}  // namespace ribbon
