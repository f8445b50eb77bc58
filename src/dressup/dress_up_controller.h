#pragma once

#include "content/assets/asset_types.h"
#include "core/entities/entity_behaviour.h"

namespace ribbon {

class DressUpSettings;
class MiddleButtonsController;
class PreviewItemController;
class ZoomController;

// Builds the dress-up screens for a doll, and tears them down.
class DressUpController final : public EntityBehaviour, public IGlobalControllerSubscriber {
 public:
  DressUpController();
  ~DressUpController() override;

  Task<Ref<DollDressUp>> InitializeScreen(std::string dollName);
  Task<> InitializeTestScreen(Prefab<DollDressUp> doll, std::shared_ptr<Sprite> background,
                              Prefab<ParticleSystem> particles,
                              std::vector<std::shared_ptr<SpriteAtlas>> atlases);
  // Harmless after an opening that failed halfway.
  void OnExitToMainMenu();

  void SubscribeComponent() override;
  void UnsubscribeComponent() override;
  void DeclareFields(Fields& fields) override;

 private:
  struct Parts;

  void OnDisable() override { UnsubscribeComponent(); }
  void TakeDoll(Ref<DollDressUp> doll);
  // Gives her place the scene's scale, shrunk as the layout says.
  void FitDollPlace();
  void ShowBackground(std::shared_ptr<Sprite> background);
  void StartPages();

  Ref<DressUpSettings> dressUpSettings;
  Ref<ZoomController> zoomController;
  Ref<Node> petParent;

  // Made for the first doll and kept for the run.
  std::unique_ptr<Parts> _parts;
  std::optional<float> _sceneDollPlaceScale;
  // These last for one visit.
  Ref<DollDressUp> _dollDressUp;
  std::unique_ptr<PreviewItemController> _previewItemController;
  std::unique_ptr<MiddleButtonsController> _middleButtonsController;
};

}  // namespace ribbon
