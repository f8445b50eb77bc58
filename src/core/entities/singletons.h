#pragma once

#include "core/prelude.h"
#include "engine/base/run_state.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"

namespace ribbon {

// A scene component of which the run has one: found in the scene, or else created, on first use.
template <class T>
class AbstractMonoSingleton : public Component {
 public:
  // Empty once a T has been destroyed, so that nothing brings it back while the game shuts down.
  static Ref<T> Instance() {
    State& state = RunState<State>();
    if (state.isDestroyed) return nullptr;
    if (!state.instance) state.instance = FindObjectOfType<T>();
    if (!state.instance) state.instance = &Node::Create(SimpleName(typeid(T))).template AddComponent<T>();
    return state.instance;
  }

  static bool Destroyed() { return RunState<State>().isDestroyed; }
  static void SetDestroyed(bool isDestroyed) { RunState<State>().isDestroyed = isDestroyed; }

 protected:
  void OnDestroy() override {
    State& state = RunState<State>();
    if (state.instance && state.instance.get() != this) state.instance->DestroyComponent();
    state = {.isDestroyed = true};
  }

 private:
  struct State {
    Ref<T> instance;
    bool isDestroyed = false;
  };
};

// A plain object of which the run has one, made on first use.
template <class T>
class AbstractSingleton {
 public:
  static T& Instance() { return RunState<T>(); }
};

}  // namespace ribbon
