#pragma once

#include "dressup/colors/slider_panels.h"
#include "dressup/pages/middle_buttons_controller_data.h"
#include "dressup/thumbnails/preview_controller_data.h"
#include "engine/draw/image.h"
#include "navigation/screens/back_ground_anim.h"

namespace ribbon {

// The scene's data for dress-up. The layout's numbers are in `ScriptableSettings::DressUpSettings`.
class DressUpSettings final : public Component {
 public:
  // Its parent is zoomed with the doll.
  Ref<Image> backgroundImage;
  Ref<BackGroundAnim> backGroundAnim;
  Ref<Node> parentForDoll;
  PreviewControllerData panelListData;
  SlidersControllerData slidersControllerData;
  MiddleButtonsControllerData middleButtonsControllerData;
  // In the test scene, categories numbered above this have atlases of their own.
  int countCategoriesButtonsInDefaultSprite = 16;

  void DeclareFields(Fields& fields) override;
};

}  // namespace ribbon
