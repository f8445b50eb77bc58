#pragma once

#include "core/events/contest_events.h"
#include "core/layout/scale_and_pos_on_start_setter.h"
#include "core/ui/custom_button.h"
#include "engine/draw/camera.h"
#include "engine/draw/image.h"
#include "engine/particles/particle_system.h"

namespace ribbon {

// Takes the photo, and the picture for the contest. Both are rendered on a stage that only the photo camera
// sees, so no button or flash is ever in them.
class ScreenShotButton final : public Subscribed<CustomButton>,
                               public IScreenShotButton,
                               public IEntityDependedOnResolution {
 public:
  static constexpr int kContestPictureSide = 512;

  void OnClick() override { TakeScreenShot().Forget(); }
  Ref<IScreenShotButton> ScreenShotButtonObj() override { return this; }
  // Square, on a transparent ground.
  Task<std::shared_ptr<Texture>> ScreenShotDollWithoutBackground() override;

  void GetRequiredPosSettings() override;
  void DeclareFields(Fields& fields) override;

 private:
  void Start() override { GetRequiredPosSettings(); }
  Task<> TakeScreenShot();
  std::shared_ptr<Texture> GetTexture(const Camera& camera, Vec2i textureSize) const;

  Ref<Camera> photoCamera;
  // Closer, and with a transparent clear colour.
  Ref<Camera> contestCamera;
  // On the stage.
  Ref<Node> photoDollPlace;
  Ref<Node> photoPetPlace;
  Ref<Image> backgroundImage;
  // On the screen.
  Ref<Node> dollParent;
  Ref<Node> petParent;
  Ref<ParticleSystem> particleSystemOnPhotoScene;
};

}  // namespace ribbon
