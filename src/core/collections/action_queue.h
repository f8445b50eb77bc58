#pragma once

#include <functional>
#include <queue>
#include <utility>

#include "core/prelude.h"
#include "engine/base/signal.h"

namespace ribbon {

// A queue that hands out one item for each `MoveNext`, along with the result of the one before. A listener is
// known by its owner, and is dropped with it.
template <class Item, class Result>
class ActionQueue : public std::queue<Item> {
 public:
  virtual ~ActionQueue() = default;

  void MoveNext(const Result& result) { this->empty() ? OnCompleted() : OnNextImplementation(result); }

  ActionQueue& OnNext(Ref<Object> owner, std::function<void(const Item&, const Result&)> callback) {
    next.Connect(std::move(owner), std::move(callback));
    return *this;
  }
  void AddCompletionListener(Ref<Object> owner, std::function<void()> callback) {
    completed.Connect(std::move(owner), std::move(callback));
  }
  void RemoveCompletionListener(const Ref<Object>& owner) { completed.Disconnect(owner); }

 protected:
  virtual void OnCompleted() { completed(); }
  virtual void OnNext(const Item& item, const Result& result) { next(item, result); }
  virtual void OnNextImplementation(const Result& result) {
    const Item item = std::move(this->front());
    this->pop();
    OnNext(item, result);
  }

 private:
  Signal<const Item&, const Result&> next;
  Signal<> completed;
};

}  // namespace ribbon
