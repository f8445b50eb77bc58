#pragma once

#include <functional>
#include <optional>
#include <string>

namespace device {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

struct ConsentError {
  std::string message;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

// The service that asks the player's consent to personalised ads, and keeps the answer.
class ConsentService {
 public:
  // Called once, later, and perhaps on another thread.
  using Callback = std::function<void(std::optional<ConsentError>)>;

  // This device's.
  static ConsentService& Current();

  virtual ~ConsentService() = default;

  // Finds out whether consent is needed. Until it has answered, the status may be unknown.
  virtual void Update(const ConsentRequestParameters& request, Callback onUpdated) = 0;
  // Answers once the form is dismissed, or was not needed.
  virtual void LoadAndShowConsentFormIfRequired(Callback onDismissed) = 0;
  // Lets the player change an earlier answer.
  virtual void ShowPrivacyOptionsForm(Callback onDismissed) = 0;
  virtual ConsentStatus Status() const = 0;

  bool IsRequiredOrObtained() const {
    return Status() == ConsentStatus::Required || Status() == ConsentStatus::Obtained;
  }
};

}  // namespace device
