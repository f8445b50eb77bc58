#pragma once

#include <concepts>
#include <typeindex>
#include <vector>

#include "core/prelude.h"
#include "engine/base/ref.h"

namespace ribbon {

// Whatever listens on the event bus. Classes get it by implementing event interfaces.
class IGlobalSubscriber : public virtual Object {
 public:
  void Subscribe();
  void Unsubscribe();

 private:
  template <class>
  friend class EventInterface;
  friend class EventBusHelper;

  std::vector<std::type_index> _eventInterfaces;
};

// Makes an interface one that the bus can raise:
//
//   struct IDoorbell : EventInterface<IDoorbell> { virtual void Ring() = 0; };
//
// Constructing an implementer records the interface, so the bus files it under exactly those that it has.
// An event interface that extends another derives from that one virtually, and so do the implementers.
template <class Self>
class EventInterface : public virtual IGlobalSubscriber {
  // Naming another interface than oneself does not compile.
  friend Self;
  EventInterface() { _eventInterfaces.emplace_back(typeid(Self)); }
};

template <class T>
concept IsEventInterface = std::derived_from<T, EventInterface<T>>;

// A controller that subscribes the parts it owns. Not an event interface.
struct IGlobalControllerSubscriber : virtual Object {
  virtual void SubscribeComponent() = 0;
  virtual void UnsubscribeComponent() = 0;
};

class EventBusHelper {
 public:
  static const std::vector<std::type_index>& GetSubscriberTypes(const IGlobalSubscriber& globalSubscriber) {
    return globalSubscriber._eventInterfaces;
  }
};

}  // namespace ribbon
