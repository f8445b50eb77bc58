#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/prelude.h"

namespace engine {
class Bundle;
}

namespace ribbon {

// The text "<name>.txt" of a bundle, as an asset that a field can name.
struct TextAsset {
  static std::shared_ptr<TextAsset> Load(Bundle& bundle, std::string_view name);

  std::string name;
  std::string text;
};

}  // namespace ribbon
