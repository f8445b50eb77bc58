/*
 * Keeps a component's callbacks and routines in step with its own switch and its node's activity.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  RefreshActivity();
}

void Component::DestroyComponent() { World::Current()._doomedComponents.push_back(this); }

Routine Component::StartRoutine(Task<> task) {
  const Routine routine(std::move(task));
  if (!_node->IsActiveInHierarchy()) routine.Stop();
  std::erase_if(_routines, [](const Routine& other) { return !other.IsRunning(); });
  _routines.push_back(routine);
  return routine;
}

void Component::StopAllRoutines() {
  for (const Routine& routine : std::exchange(_routines, {})) routine.Stop();
}

void Component::RefreshActivity() {
  if (!_isAwake) return;
  const bool isNodeActive = !_isDying && _node->IsActiveInHierarchy();
  // Disabling the component alone leaves its routines running; only an inactive node or dying
  // stops them.
  if (!isNodeActive) StopAllRoutines();
  if (_isActive == (isNodeActive && _isEnabled)) return;
  // Flipped before the callback, so that a `SetEnabled` made inside it compares against the new
  // state.
  _isActive = !_isActive;
  RunLogged([this] { _isActive ? OnEnable() : OnDisable(); });
}

}  // namespace engine
