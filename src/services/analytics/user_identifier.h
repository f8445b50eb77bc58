#pragma once

#include <string>

namespace ribbon::ltv {

struct IIdentifierProvider {
  virtual ~IIdentifierProvider() = default;
  virtual std::string Identifier() = 0;
};

// The player's id: a digest of the device's, saved once it has been made.
class IdentifierByUniqueDevice : public IIdentifierProvider {
 public:
  std::string Identifier() override;

 private:
  std::string _cachedIdentifier;
};

struct MD5Utility {
  // Of the text as ASCII, in 32 lower-case hexadecimal digits.
  static std::string CreateMD5(std::string_view text);
};

}  // namespace ribbon::ltv
