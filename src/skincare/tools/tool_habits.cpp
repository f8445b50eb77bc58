/*
 * Shares two habits among in-hand tools: telling the doll to shut or open her eyes, and turning
 * between a held and a resting angle.
 */
#include "skincare/tools/tool_habits.h"

#include "core/events/skincare_events.h"
#include "skincare/tools/tools_active.h"

namespace ribbon {

void IToolClosingEyes::CloseEyesDoll() {
  EventBus::Send(&IDollSkinningCare::SetIsToolsInHand, true);
  EventBus::Send(&IDollSkinningCare::ClosedEyes);
}

void IToolClosingEyes::OpenEyes() {
  EventBus::Send(&IDollSkinningCare::SetIsToolsInHand, false);
  EventBus::Send(&IDollSkinningCare::OpenEyes);
}

void IToolRotating::ImmediateRotation(float z) {
  // A turn back that is still running would go on pulling the tool towards its resting angle.
  KillRotateTween();
  Transform().SetLocalRotation({0, 0, z});
}

Task<> IToolRotating::TurnWhenFree(float z, float time) {
  // A class that takes on this habit must also be a ToolsActive, or the cast throws.
  const auto& tool = dynamic_cast<const ToolsActive&>(*this);
  co_await While([&tool] { return tool.IsFightNow(); });
  if (!tool.IsDraggedNow()) CurrentRotate = TweenLocalRotate(Transform(), {0, 0, z}, time);
}

}  // namespace ribbon
