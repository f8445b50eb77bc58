#pragma once

#include "core/prelude.h"
#include "engine/base/math.h"

namespace engine {
class Fields;
}

namespace ribbon {

// The numbers of each area of the game for one screen shape. Positions are local; scales are uniform.
namespace ScriptableSettings {

struct GlobalSettings {
  Vec2 prevNextButtonPos;
  float prevNextButtonScale = 1;
  float offsetBetweenNextPrevButton = 1;
  float backGroundAnimXSize = 15;
  Vec2 homeBtnPos;
  float homeBtnScale = 1;

  void DeclareFields(Fields& fields);
};

struct MainMenuSettings {
  float distanceBetweenDollsX = 5.5f;
  float normalScale = 0.9f;
  float maxScale = 1.2f;
  // The visible width in world units.
  float screenWight = 11;
  float offsetNameText = 130;
  Vec2 settings;
  float settingsScale = 0;
  Vec2 fashionWeekend;
  float fashionWeekendScale = 0;
  float dollScaleInVotePanel = 1;

  void DeclareFields(Fields& fields);
};

struct SkinCareSettings {
  Vec2 tweezerPosOnDrag{-1.8f, 0.1f};
  Vec2 brushPosOnDrag{1.12f, 0.47f};
  // The rest is the shower's.
  float angleWhenDrag = 45;
  Vec2 posPointOffset{-2, 0};
  Vec2 showerPosWhenDrag{0.82f, -1.24f};
  float timeCreateNewDrop = 0.2f;
  float angleWaterDrop = 0;

  void DeclareFields(Fields& fields);
};

// The row of category buttons.
struct MiddleButtonsSettings {
  float startPosWhenThree = 0;
  float startPosWhenTwo = 0;
  float startPosWhenOne = 0;
  float offset = 0;
  float offsetForNextPrevBtn = 0;
  float scale = 0;

  void DeclareFields(Fields& fields);
};

struct DressUpSettings {
  MiddleButtonsSettings middleButtonsSettings;
  float middleButtonSize = 240;
  float parentForPreviewFramePrefabWightHeight = 390;
  float previewFramePrefabScale = 90;
  float showPointPosOffset = -3.9f;
  // The doll's tap area while her face is zoomed.
  Vec2 dollColliderSize;
  Vec2 dollColliderOffset;
  Vec2 petParentPos;
  float petParentScale = 0;
  // Shrinks the face's close-up, so that big hair stays clear of the sliders on narrow screens.
  float zoomFit = 1;
  // Shrinks the doll, so that a wide gown stays clear of the sliders on narrow screens.
  float dollFit = 1;

  void DeclareFields(Fields& fields);
};

struct ScreenShotSettings {
  Vec2 backgroundButtonPos;
  float backGroundScale = 1;
  Vec2 takePhoto;
  float takePhotoScale = 0;
  float percentHeightBackground = 0.5f;

  void DeclareFields(Fields& fields);
};

}  // namespace ScriptableSettings

}  // namespace ribbon
