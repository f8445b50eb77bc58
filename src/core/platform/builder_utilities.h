#pragma once

#include <string>

namespace ribbon {

// A hook for build tools. The game starts no other program.
class BuilderUtilities {
 public:
  static void RunSystemProcess(const std::string& /*command*/, const std::string& /*workingDir*/) {}
};

}  // namespace ribbon
