/*
 * Keeps one list of subscribers for each interface type and delivers raises to them. Subscribe and
 * Unsubscribe walk the types recorded in the object, so it joins or leaves its lists together.
 * RaiseWhenKnown puts a raise off until its type has a list, then goes through Raise like the
 * others.
 */
#include "core/bus/event_bus.h"

#include <unordered_map>

#include "core/bus/subscribers_list.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/base/strings.h"
#include "engine/tasks/waits.h"

namespace ribbon {
namespace {

// A list is never removed, so a raise may keep a reference to one while handlers add others.
auto& Subscribers() {
  struct Lists : std::unordered_map<std::type_index, SubscribersList<IGlobalSubscriber>> {};
  return RunState<Lists>();
}

Task<> RunWhenKnown(std::type_index type, std::function<void()> raise) {
  // A list counts even if everyone has left it, so then there is no wait and the raise reaches
  // nobody.
  if (!Subscribers().contains(type)) co_await Until([type] { return Subscribers().contains(type); });
  raise();
}

}  // namespace

void IGlobalSubscriber::Subscribe() { EventBus::Subscribe(*this); }

void IGlobalSubscriber::Unsubscribe() { EventBus::Unsubscribe(*this); }

void EventBus::Subscribe(IGlobalSubscriber& subscriber) {
  for (const std::type_index type : EventBusHelper::GetSubscriberTypes(subscriber)) {
    Subscribers()[type].Add(subscriber);
  }
}

void EventBus::Unsubscribe(IGlobalSubscriber& subscriber) {
  for (const std::type_index type : EventBusHelper::GetSubscriberTypes(subscriber)) {
    // Looked up with find, because operator[] would create a list and make the type count as
    // known.
    if (const auto list = Subscribers().find(type); list != Subscribers().end())
      list->second.Remove(subscriber);
  }
}

void EventBus::Raise(const std::type_info& type, const Delivery& deliver) {
  const auto found = Subscribers().find(type);
  if (found == Subscribers().end()) throw KeyNotFoundError(SimpleName(type) + " has never had a subscriber");

  SubscribersList<IGlobalSubscriber>& list = found->second;
  // While this is set, Remove blanks an entry instead of erasing it; Cleanup then drops the blanks
  // and the destroyed subscribers.
  list.Executing = true;
  // A snapshot: who joins or leaves meanwhile does so for the next raise.
  for (const Ref<IGlobalSubscriber>& subscriber : std::vector(list.List)) {
    // Tested at its turn, since an earlier handler may have destroyed this subscriber. Logging
    // what a handler throws lets the rest be called and Executing be reset.
    if (subscriber) RunLogged([&] { deliver(*subscriber); });
  }
  list.Executing = false;
  list.Cleanup();
}

void EventBus::RaiseWhenKnown(const std::type_info& type, Delivery deliver) {
  // Capturing the type by reference survives the wait, because type_info objects last until the
  // program ends.
  RunWhenKnown(type, [&type, deliver = std::move(deliver)] { Raise(type, deliver); }).Forget();
}

}  // namespace ribbon
