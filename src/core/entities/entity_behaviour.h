#pragma once

#include "core/bus/event_bus.h"
#include "core/entities/interfaces.h"
#include "engine/scene/node.h"

namespace ribbon {

// The base of the game's scene components.
class EntityBehaviour : public Component, public virtual ITransformable {
 public:
  Node& Transform() const override { return node(); }
};

// The base of the dolls of every screen.
class Doll : public EntityBehaviour {};

// A component that is on the event bus while it is enabled:
//
//   class Door : public Subscribed<>, public IDoorbell { ... };
//
// An override of `OnEnable` or `OnDisable` calls this one's.
template <class Base = EntityBehaviour>
class Subscribed : public Base, public virtual IGlobalSubscriber {
 protected:
  void OnEnable() override {
    Base::OnEnable();
    Subscribe();
  }

  void OnDisable() override {
    Unsubscribe();
    Base::OnDisable();
  }
};

// A component that announces itself once.
class EntityBehaviourRiserEvent : public EntityBehaviour {
 protected:
  virtual void RiseEvent() = 0;
};

class EntityBehaviourRiserEventOnAwake : public EntityBehaviourRiserEvent {
 protected:
  void Awake() override { RiseEvent(); }
};

class EntityBehaviourRiserEventOnStart : public EntityBehaviourRiserEvent {
 protected:
  void Start() override { RiseEvent(); }
};

}  // namespace ribbon
