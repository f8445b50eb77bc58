/*
 * Fills the thumbnail list's settings from two sources: the scene's fields and the screen layout.
 */
#include "dressup/thumbnails/preview_controller_data.h"

#include "engine/scene/scene_fields.h"

namespace ribbon {

void PreviewControllerData::GetRequiredPosSettings() {
  // Both sizes stay 0 until this has run, and a cell built before then would have no size, so the
  // list's controller calls it in its constructor.
  const auto& layout = GetPosSettings().dressUpSettings;
  ParentForPreviewFramePrefabWightHeight = layout.parentForPreviewFramePrefabWightHeight;
  PreviewFramePrefabScale = layout.previewFramePrefabScale;
}

void PreviewControllerData::DeclareFields(Fields& fields) {
  fields("previewFramePrefab", previewFramePrefab);
  fields("parentForPreviewFramePrefab", parentForPreviewFramePrefab);
  fields("contentInScrollRect", contentInScrollRect);
  fields("scrollRect", scrollRect);
  fields("previewFrameForCrossPromo", previewFrameForCrossPromo);
  fields("paletteButton", paletteButton);
  fields("previewBehaviour", previewBehaviour);
}

}  // namespace ribbon
