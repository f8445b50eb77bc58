#pragma once

#include "core/entities/entity_behaviour.h"
#include "dressup/thumbnails/preview_item.h"

namespace ribbon {

// The picture inside a frame, and what choosing it does.
class PreviewBehaviour final : public EntityBehaviour {
 public:
  void Init(ribbon::PreviewItem item);
  const ribbon::PreviewItem& PreviewItem() const { return _previewItem; }

  void OnClick();
  // False when the item may not be taken off.
  bool OnSecondClick();

 private:
  ribbon::PreviewItem _previewItem;
};

}  // namespace ribbon
