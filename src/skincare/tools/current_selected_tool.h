/*
 * Remembers the held tool and its twin on the table, and turns a meeting with a blemish into a
 * strike by the held tool at the blemish's position.
 */
#pragma once

#include "core/events/skincare_events.h"
#include "skincare/blemishes/bad_on_face.h"
#include "skincare/tools/tools_active.h"

namespace ribbon {

// The tool of the drag that runs, or ran last.
class CurrentSelectedTool final : public ICurrentSelectedTool {
 public:
  Ref<ToolsActive> LastToolDragging() const override { return _lastToolDragging; }
  void SetLastToolDragging(Ref<ToolsActive> tool) override { _lastToolDragging = std::move(tool); }
  Ref<FaceCareToolOnTable> LastPickedToolOnTable() const override { return _lastPickedToolOnTable; }
  void SetLastPickedToolOnTable(Ref<FaceCareToolOnTable> tool) override {
    _lastPickedToolOnTable = std::move(tool);
  }
  // A tool must have been set before the first meeting.
  void OnMeetSomethingBad(Ref<IBadOnFace> bad) override { _lastToolDragging->FightAgainst(bad->Position()); }

 private:
  // Nothing here clears either reference when a drag ends.
  Ref<ToolsActive> _lastToolDragging;
  Ref<FaceCareToolOnTable> _lastPickedToolOnTable;
};

}  // namespace ribbon
