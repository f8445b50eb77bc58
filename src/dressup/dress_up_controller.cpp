/*
 * Opens a visit to one doll and closes it again. Both ways of opening go through `TakeDoll`, which
 * checks her data and passes it to the parts kept from doll to doll, then `ShowBackground`, and
 * lastly `StartPages`, which builds the controllers that last for one visit. `TakeDoll` has to
 * come first, since the later steps use the doll and the parts that it stored. `OnExitToMainMenu`
 * undoes the visit but keeps those parts for the next doll.
 */
#include "dressup/dress_up_controller.h"

#include "content/assets/asset_loader.h"
#include "content/download_manager.h"
#include "core/entities/entity_creator.h"
#include "core/events/content_events.h"
#include "core/settings/deployment_settings.h"
#include "dressup/colors/palette_controller.h"
#include "dressup/doll_dress_up.h"
#include "dressup/dress_up_screen_changer.h"
#include "dressup/dress_up_settings.h"
#include "dressup/pages/category_pictures.h"
#include "dressup/pages/middle_buttons_controller.h"
#include "dressup/thumbnails/preview_item_controller.h"
#include "dressup/wardrobe/dress_items_controller.h"
#include "dressup/zoom_controller.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

namespace {

// Her records are loaded afresh for each visit, so the page is added once.
void AddPetPage(DollItemCategories& plan) {
  // Moving each category one page on makes room at page 0: a plan of 4 pages becomes one of 5, and
  // what stood on page 0 now stands on page 1.
  for (CategoryWithButtons& button : plan.categories) ++button.onWhichScreen;
  ++plan.countScreens;
  const auto pictures = EventBus::Query(&IPetsController::buttonsSprites);
  plan.categories.insert(
      plan.categories.begin(),
      {.DefaultBtn = pictures.at(1), .chosenBtn = pictures.at(0), .categoryString = "pet"});
}

}  // namespace

struct DressUpController::Parts {
  Parts(const DressUpSettings& settings, int countScreens, Ref<Node> petParent)
      : _paletteController(settings.slidersControllerData),
        _dressUpScreenChanger(countScreens, SceneNames::DressUp, settings.parentForDoll,
                              std::move(petParent)) {}

  PaletteController _paletteController;
  DressUpScreenChanger _dressUpScreenChanger;
  DressItemsController _dressItemsController;
};

DressUpController::DressUpController() = default;
DressUpController::~DressUpController() = default;

Task<Ref<DollDressUp>> DressUpController::InitializeScreen(std::string dollName) {
  TakeDoll(
      co_await DownloadManager::DollLdr()->InstantiateDressUpDoll(dollName, dressUpSettings->parentForDoll));
  // A copy, because the coroutine is suspended below and still needs the names and the shared
  // lists afterwards.
  const DollDressUpDependencies content = _dollDressUp->dependencies;
  // Not awaited: the button pictures load while the background and particles do.
  SetSpitesForCategoryButtons(content.dollItemCategories).Forget();
  ShowBackground(co_await DownloadManager::AssetLoader()->LoadBackgroundDoll(content.backGroundName));
  const auto particles =
      co_await DownloadManager::AssetLoader()->GetParticle(content.particleSystemForBackgroundName);
  dressUpSettings->backGroundAnim->SetParticleSystem(particles);
  StartPages();
  co_return _dollDressUp;
}

Task<> DressUpController::InitializeTestScreen(Prefab<DollDressUp> doll, std::shared_ptr<Sprite> background,
                                               Prefab<ParticleSystem> particles,
                                               std::vector<std::shared_ptr<SpriteAtlas>> atlases) {
  TakeDoll(EntityCreator::CreateEntity(doll, dressUpSettings->parentForDoll));
  SetSpitesForCategoryButtonsTestScene(_dollDressUp->dependencies.dollItemCategories,
                                       dressUpSettings->countCategoriesButtonsInDefaultSprite, atlases)
      .Forget();
  ShowBackground(background);
  dressUpSettings->backGroundAnim->SetParticleSystem(particles);
  co_await NextFrame();
  StartPages();
}

void DressUpController::OnExitToMainMenu() {
  // Comes first, so that an opening still waiting for a download doesn't go on to build pages
  // while they are being torn down.
  CancelTasks();
  zoomController->OnChangeScreen(false);
  // The member is emptied before the calls, so `UnsubscribeComponent` or a second exit finds null
  // and skips it. The controller itself dies at the end of this block.
  if (const auto pages = std::exchange(_middleButtonsController, nullptr)) {
    pages->OnMainMenuClick();
    pages->Unsubscribe();
  }
  if (const auto thumbnails = std::exchange(_previewItemController, nullptr)) {
    thumbnails->Unsubscribe();
    thumbnails->OnMainMenuClick();
  }
  if (_parts) {
    _parts->_paletteController.HideSliders(false);
    _parts->_paletteController.RemoveColorNumbers(0);
  }
  if (_dollDressUp) _dollDressUp->node().Destroy();
  dressUpSettings->backGroundAnim->DestroyParticleSystem();
  dressUpSettings->backgroundImage->SetSprite(nullptr);
  EventBus::Send(&IPetsController::RemovePet);
}

void DressUpController::SubscribeComponent() {
  // Before the first doll there is nothing to subscribe; `TakeDoll` calls this again once it has
  // made the parts. The controllers of a single visit are subscribed in `StartPages`.
  if (!_parts) return;
  _parts->_dressItemsController.SubscribeComponent();
  _parts->_dressUpScreenChanger.Subscribe();
  _parts->_paletteController.SubscribeComponent();
}

void DressUpController::UnsubscribeComponent() {
  if (!_parts) return;
  _parts->_dressItemsController.UnsubscribeComponent();
  _parts->_dressUpScreenChanger.Unsubscribe();
  if (_previewItemController) _previewItemController->Unsubscribe();
  if (_middleButtonsController) _middleButtonsController->Unsubscribe();
  _parts->_paletteController.UnsubscribeComponent();
}

void DressUpController::DeclareFields(Fields& fields) {
  fields("dressUpSettings", dressUpSettings);
  fields("zoomController", zoomController);
  fields("petParent", petParent);
}

// The doll is stored before the check, so that the exit can still destroy her if `CheckComplete`
// throws. The check in turn precedes the first use of her categories, and the pet page is added
// before the page count is read.
void DressUpController::TakeDoll(Ref<DollDressUp> doll) {
  _dollDressUp = doll;
  FitDollPlace();
  const DollDressUpDependencies& content = doll->dependencies;
  content.CheckComplete();
  if (Deployment().enableContest) AddPetPage(*content.dollItemCategories);
  // Only the first doll gets here. For later ones `StartPages` sets the page count anew.
  if (!_parts) {
    _parts = std::make_unique<Parts>(*dressUpSettings, content.dollItemCategories->countScreens, petParent);
    SubscribeComponent();
  }
  _parts->_dressItemsController.SetData(content.conflictingList, content.takeOffCategories,
                                        content.dollItemCategories);
}

void DressUpController::FitDollPlace() {
  Node& place = *dressUpSettings->parentForDoll;
  // Remembered once, as the place is overwritten below. With a scene scale of 2 and a fit of 0.5
  // it stays at 1 on each visit; reading it afresh would give 0.5 on the second. Only x is read,
  // so the scale is taken to be the same on both axes.
  if (!_sceneDollPlaceScale) _sceneDollPlaceScale = place.LocalScale().x;
  place.SetLocalScale(*_sceneDollPlaceScale *
                      IEntityDependedOnResolution::GetPosSettings().dressUpSettings.dollFit);
}

void DressUpController::ShowBackground(std::shared_ptr<Sprite> background) {
  dressUpSettings->backgroundImage->SetSprite(std::move(background));
  zoomController->InitZoomableObjects(
      {&_dollDressUp->node(), dressUpSettings->backgroundImage->node().Parent()});
}

void DressUpController::StartPages() {
  const DollDressUpDependencies& content = _dollDressUp->dependencies;
  _parts->_dressUpScreenChanger.SetMaxIndexScreen(content.dollItemCategories->countScreens);
  _middleButtonsController = std::make_unique<MiddleButtonsController>(
      content.dollItemCategories, dressUpSettings->middleButtonsControllerData);
  _previewItemController = std::make_unique<PreviewItemController>(
      AtlasToSpritesListsParser::Parse(*content.preview), dressUpSettings->panelListData);
  // A category click reaches the thumbnails only as an event, so they have to be listening before
  // the first page slides in.
  _previewItemController->Subscribe();
  _middleButtonsController->Subscribe();
  _middleButtonsController->OnStart();
  // A wardrobe that can't be read still leaves her to be looked at and photographed.
  RunLogged([this] { _dollDressUp->SetActiveItems(); });
}

}  // namespace ribbon
