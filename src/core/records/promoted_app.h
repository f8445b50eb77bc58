#pragma once

#include <string>

namespace ribbon {

// What a store needs of a cross-promotion offer, to launch or install its app.
struct PromotedApp {
  std::string PackageName;
  std::string URL;
  std::string Payload;
};

}  // namespace ribbon
