#pragma once

#include <optional>

#include "core/events/skincare_events.h"
#include "skincare/blemishes/bad_on_face.h"

namespace ribbon {

// The blemish that was hit last, which is what a tool strikes.
class CurrentSomethingBadOnFace final : public ICurrentSomethingBadOnFace {
 public:
  Ref<IBadOnFace> CurrentBadOnFace() const override { return _current.value_or(nullptr); }
  void SetCurrentBadOnFace(Ref<IBadOnFace> bad) override { _current = bad; }

  void OnFightAgainstBadOnFace() override {
    if (!_current) throw NullReferenceError("no blemish has been hit");
    if (*_current) (*_current)->OnStruck();
  }

 private:
  std::optional<Ref<IBadOnFace>> _current;
};

}  // namespace ribbon
