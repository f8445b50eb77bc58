#pragma once

#include "core/prelude.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {
class Node;
}

// Small interfaces that several features share. Derive from them virtually.
namespace ribbon {

struct ITransformable : virtual Object {
  virtual Node& Transform() const = 0;
};

// What a drag moves.
struct IMover : virtual Object {
  Ref<IMover> GetIMover() { return this; }
  virtual void OnBeginDrag(Vec3 pos) = 0;
  virtual void OnDrag(Vec3 pos) = 0;
  virtual void OnEndDrag(Vec3 pos) = 0;
};

// A busy flag: its owner sets it, and a waiter holds while it is true.
struct IWaitebleBool : virtual Object {
  virtual bool WaitWhenItTrue() const = 0;
  virtual void SetWaitWhenItTrue(bool isBusy) = 0;
};

// Hands an object the data that it works on.
template <class T>
struct IDataSettable : virtual Object {
  virtual void SetData(T value) = 0;
};

}  // namespace ribbon
