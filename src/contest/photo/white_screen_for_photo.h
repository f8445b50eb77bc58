#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/events/contest_events.h"

namespace ribbon {

// The flash. It also remembers, for the home button, that a picture has been taken.
class WhiteScreenForPhoto final : public Subscribed<>, public IWhiteScreenForPhoto {
 public:
  bool IsAlreadyPhoto() const override { return _isAlreadyPhoto; }
  void SetIsAlreadyPhoto(bool isAlreadyPhoto) override { _isAlreadyPhoto = isAlreadyPhoto; }
  void TakeScreenShot() override { Flash().Forget(); }

  void DeclareFields(Fields& fields) override;

 private:
  Task<> Flash();

  // Of each half of the flash.
  float whiteScreenTime = 0.2f;
  bool _isAlreadyPhoto = false;
};

}  // namespace ribbon
