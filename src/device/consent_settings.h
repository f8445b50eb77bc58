#pragma once

#include "device/consent.h"

namespace device {

// How the consent stand-in behaves.
struct ConsentSettings {
  enum class Failure { None, UpdateThrows, Update, Form };

  // `Required` stands for a country in which the player must be asked.
  ConsentStatus status = ConsentStatus::NotRequired;
  Failure failure = Failure::None;

  template <class Fields>
  void DeclareFields(Fields& fields) {
    fields("status", status);
    fields("failure", failure);
  }
};

}  // namespace device
