/*
 * Switches the contest window's panels by group. A panel is active only if its panelGroup matches
 * and its panelName is not among those to leave out; an empty list leaves out none.
 */
#include "contest/windows/panels.h"

#include <algorithm>

#include "engine/scene/scene_fields.h"

namespace ribbon {

void Panel::DeclareFields(Fields& fields) {
  fields("panelGroup", panelGroup);
  fields("panelName", panelName);
}

void PanelsController::ChangeState(int panelsGroup,
                                   const std::vector<PanelInContestMainWindow>& removeItemsFromGroup) const {
  for (const Ref<Panel>& panel : panels) {
    panel->node().SetActive(panel->panelGroup == panelsGroup &&
                            std::ranges::count(removeItemsFromGroup, panel->panelName) == 0);
  }
}

void PanelsController::DeclareFields(Fields& fields) { fields("panels", panels); }

}  // namespace ribbon
