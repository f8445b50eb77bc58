#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/base/object.h"

namespace engine {

namespace detail {
[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);
}

// A weak handle to an `Object`, or to an interface that one implements. It tests false once the object is
// gone, and `->` then throws `NullReferenceError`. Keep these, not pointers, in fields and across waits.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U* object) : _object(object) {
    if (!object) return;
    if constexpr (std::is_base_of_v<Object, U>) {
      _life = object->life();
    } else {
      _life = dynamic_cast<const Object&>(*object).life();
    }
  }

  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  // Null once the object is gone.
  T* get() const { return _life && _life->alive ? _object : nullptr; }
  explicit operator bool() const { return get() != nullptr; }

  T& operator*() const {
    T* object = get();
    if (!object) detail::ThrowNullReference(typeid(T*));
    return *object;
  }
  T* operator->() const { return &**this; }

  // Empty unless the object is also a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(get());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  T* _object = nullptr;
  std::shared_ptr<detail::Life> _life;
};

}  // namespace engine
