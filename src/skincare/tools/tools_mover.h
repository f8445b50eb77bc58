#pragma once

#include "core/events/skincare_events.h"
#include "skincare/tools/tools_data.h"

namespace ribbon {

// Passes a drag on to the picked tool and to the hit finder.
class ToolsMover final : public IToolsMover {
 public:
  ToolsMover(ToolsMoverData data, ICurrentSelectedTool& currentTool)
      : _data(data), _currentTool(currentTool) {}

  Ref<EntityBehaviour> SetEntity(Ref<FaceCareToolOnTable> toolOnTable) override;
  void OnBeginDrag(Vec3 pos) override;
  void OnDrag(Vec3 movement) override;
  void OnEndDrag(Vec3 pos) override;

 private:
  ToolsMoverData _data;
  ICurrentSelectedTool& _currentTool;
};

}  // namespace ribbon
