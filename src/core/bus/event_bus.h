#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "core/bus/subscriber.h"

namespace ribbon {

// The game's wiring: a sender performs an operation on every subscriber of an interface, at once and in the
// order of subscription. What a subscriber throws is logged, and a destroyed one is skipped.
//
//   EventBus::Send(&IAudioManger::PlaySound, SoundName::photo);
//   const int index = EventBus::Query(&IDressUpScreenController::CurrentIndex);
//   EventBus::RaiseEvent<IPopUpManager>([&](IPopUpManager& windows) { ... });
//
// Raising an interface that never had a subscriber throws `KeyNotFoundError`.
class EventBus {
 public:
  // Whoever subscribes twice is called twice, and has to unsubscribe twice.
  static void Subscribe(IGlobalSubscriber& subscriber);
  static void Unsubscribe(IGlobalSubscriber& subscriber);

  template <IsEventInterface T, std::invocable<T&> Operation>
  static void RaiseEvent(Operation&& operation) {
    Raise(typeid(T), [&](IGlobalSubscriber& subscriber) { operation(dynamic_cast<T&>(subscriber)); });
  }

  // If T never had a subscriber, raises in the first frame in which it has had one: capture by value.
  template <IsEventInterface T, std::invocable<T&> Operation>
  static void RaiseEventAfterObjectInitialize(Operation operation) {
    RaiseWhenKnown(typeid(T), [operation = std::move(operation)](IGlobalSubscriber& subscriber) mutable {
      operation(dynamic_cast<T&>(subscriber));
    });
  }

  // Raises one call. Name the interface, `Send<T>`, when the operation is one that T inherits.
  template <class T = void, class Owner, class Method, class... Args>
  static void Send(Method Owner::* method, Args&&... args) {
    RaiseEvent<Target<T, Owner>>([&](Owner& subscriber) { (subscriber.*method)(args...); });
  }

  // Like `Send`; gives a copy of the last answer, or an empty value when nobody answered.
  template <class T = void, class Owner, class Method, class... Args>
  [[nodiscard]] static auto Query(Method Owner::* method, Args&&... args) {
    std::remove_cvref_t<std::invoke_result_t<Method Owner::*, Owner&, Args&...>> answer{};
    RaiseEvent<Target<T, Owner>>([&](Owner& subscriber) { answer = (subscriber.*method)(args...); });
    return answer;
  }

 private:
  template <class Named, class Owner>
  using Target = std::conditional_t<std::is_void_v<Named>, Owner, Named>;
  using Delivery = std::function<void(IGlobalSubscriber&)>;

  static void Raise(const std::type_info& type, const Delivery& deliver);
  static void RaiseWhenKnown(const std::type_info& type, Delivery deliver);
};

}  // namespace ribbon
