/*
 * Turns a press on either of two buttons into a callback and a recolouring of both backgrounds.
 * Awake wires the buttons to this object's own methods, which read the callbacks at press time, so
 * Init may come before or after Awake.
 */
#include "contest/windows/up_panel_controller.h"

#include "engine/scene/scene_fields.h"

namespace ribbon {

void UpPanelController::Init(std::function<void()> onFashionWeekendClick,
                             std::function<void()> onLeaderBoardButton) {
  _onFashionWeekendClick = std::move(onFashionWeekendClick);
  _onLeaderBoardButton = std::move(onLeaderBoardButton);
}

void UpPanelController::DeclareFields(Fields& fields) {
  fields("fashionWeekend", fashionWeekend);
  fields("leaderBoardButton", leaderBoardButton);
  fields("fashionWeekendBack", fashionWeekendBack);
  fields("leaderBoardBack", leaderBoardBack);
  fields("activeColor", activeColor);
  fields("inactiveColor", inactiveColor);
}

void UpPanelController::Awake() {
  fashionWeekend->Init([this] { OnFashionWeekendClick(); });
  leaderBoardButton->Init([this] { OnLeaderBoardButton(); });
}

void UpPanelController::Select(const std::function<void()>& action, Image& selected, Image& other) const {
  // Without a callback the tab is still recoloured. If the action throws, the colours stay as they
  // were.
  if (action) action();
  selected.SetColor(activeColor);
  other.SetColor(inactiveColor);
}

}  // namespace ribbon
