#pragma once

#include "core/entities/entity_behaviour.h"
#include "engine/scene/template.h"

namespace ribbon {

class DollSkinningCare;
class SkinCareSettings;

// Builds the skin-care screens for a doll, and tears them down.
class SkinCareController final : public EntityBehaviour {
 public:
  SkinCareController();
  ~SkinCareController() override;

  // Ends when the doll and the first screen's tools are in place; the blemishes follow a frame later.
  Task<> InitializeScreen(std::string dollName);
  Task<> InitializeTestScreen(Prefab<DollSkinningCare> doll);
  // Harmless after an opening that failed halfway.
  void OnExitToMainMenu();

  void DeclareFields(Fields& fields) override;

 private:
  struct Parts;

  void OnDisable() override;
  void PrepareParts();
  Task<> LayOutTools();
  void CreateBlemishes();

  Ref<SkinCareSettings> skinCareSettings;
  // Made for the first doll and kept for the run.
  std::unique_ptr<Parts> _parts;
  Ref<DollSkinningCare> _dollSkinningCare;
};

}  // namespace ribbon
