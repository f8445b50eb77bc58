#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/tasks/task.h"

namespace engine {

class Fields;
class Node;

// Behaviour on a node, which owns it. What a callback throws is logged.
class Component : public virtual Object {
 public:
  Node& node() const { return *_node; }

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);
  // Between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return _isActive; }

  // Removes this component alone, at the end of the frame.
  void DestroyComponent();

  // Takes over a task that has just been called: it is stopped when the node is deactivated.
  Routine StartRoutine(Task<> task);
  void StopAllRoutines();

  // What a template may set (see data/fields.h). An override calls its base's.
  virtual void DeclareFields(Fields&) {}

 protected:
  // At creation, active or not, after every field of the whole template is set. Each component gets `Awake`
  // and then `OnEnable` before the next one does, in the template's order, parents first.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first `Update`.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class World;

  // Runs `OnEnable` or `OnDisable` if the state calls for it.
  void RefreshActivity();

  Node* _node = nullptr;
  std::vector<Routine> _routines;
  bool _isEnabled = true;
  bool _isAwake = false;
  bool _isActive = false;
  bool _isStarted = false;
  bool _isDying = false;
};

}  // namespace engine
