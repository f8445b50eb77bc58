#pragma once

#include "core/bus/raise_if_heard.h"
#include "skincare/blemishes/mask.h"
#include "skincare/tools/face_care_tool_on_table.h"

namespace ribbon {

// The brush's bowl or the shower's stand. Their work is done once a mask has been washed off.
class MaskToolOnTable : public FaceCareToolOnTable {
 public:
  bool IsBadOnFaceDestroyed(const std::vector<Ref<IBadOnFace>>&) const override {
    bool isDone = false;
    RaiseIfHeard<IMask>([&](IMask& mask) { isDone = mask.isAlreadyDestroy(); });
    return isDone;
  }

 protected:
  MaskToolOnTable() : FaceCareToolOnTable(typeid(Mask)) {}
};

}  // namespace ribbon
