#pragma once

#include "core/layout/scale_and_pos_on_start_setter.h"
#include "core/ui/custom_button.h"
#include "engine/draw/image.h"

namespace ribbon {

// Steps through the doll's backgrounds.
class BackGroundButton final : public CustomButton, public IEntityDependedOnResolution {
 public:
  // Without pictures, the plain one serves.
  void SetData(std::vector<std::shared_ptr<Sprite>> data);
  void OnExitToMainMenu();
  void OnClick() override;
  void EnableDisable(bool isEnable);

  void GetRequiredPosSettings() override;
  void DeclareFields(Fields& fields) override;

 private:
  void Start() override { GetRequiredPosSettings(); }
  void ShowPicture(const std::shared_ptr<Sprite>& picture) const;

  // On the screen, and behind the doll in the photo.
  Ref<Image> mainBg;
  Ref<Image> secondBg;
  std::shared_ptr<Sprite> plainBg;

  std::vector<std::shared_ptr<Sprite>> backgroundNamesList;
  std::size_t _currBg = 0;
};

}  // namespace ribbon
