#pragma once

#include "core/layout/scale_and_pos_on_start_setter.h"
#include "dressup/thumbnails/preview_frame.h"
#include "engine/ui/scroll_rect.h"

namespace ribbon {

class PreviewFrameForCrossPromo;

// The scene's data for the thumbnail list.
struct PreviewControllerData : IEntityDependedOnResolution {
  Prefab<PreviewFrame> previewFramePrefab;
  // A cell.
  Prefab<Node> parentForPreviewFramePrefab;
  Ref<Node> contentInScrollRect;
  Ref<ScrollRect> scrollRect;
  Prefab<PreviewFrameForCrossPromo> previewFrameForCrossPromo;
  Prefab<PaletteButton> paletteButton;
  Prefab<PreviewBehaviour> previewBehaviour;
  // From the layout: a cell's side, and the scale of the frame in it.
  float ParentForPreviewFramePrefabWightHeight = 0;
  float PreviewFramePrefabScale = 0;

  void GetRequiredPosSettings() override;
  void DeclareFields(Fields& fields);
};

}  // namespace ribbon
