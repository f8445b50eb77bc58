#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/types/pop_up_name.h"

namespace ribbon {

struct IClosable : virtual Object {
  virtual void Close() = 0;
};

struct IPopUp : virtual IClosable {
  virtual bool IsDestroyOnClose() const = 0;
  virtual void Show() = 0;
};

// The base of every window. Each hides in its own way: it destroys itself, parks aside or deactivates.
class PopUp : public EntityBehaviour, public virtual IPopUp {
 public:
  // Moves it to the middle of the screen.
  void Show() override;
  // Only tells the manager.
  void Close() override;

  void DeclareFields(Fields& fields) override;

  PopUpName popUpName = PopUpName::PrivacyPolicyPopUp;

 protected:
  // The local x of a window that is parked out of view.
  static constexpr float kParkedX = 50;
};

}  // namespace ribbon
