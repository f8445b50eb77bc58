/*
 * Wraps a bundle's text as a shared asset; when the bundle returns no text, the result is null.
 */
#include "core/utility/text_asset.h"

#include "engine/assets/bundle.h"

namespace ribbon {

std::shared_ptr<TextAsset> TextAsset::Load(Bundle& bundle, std::string_view name) {
  std::optional<std::string> text = bundle.LoadText(name);
  return text ? std::make_shared<TextAsset>(std::string(name), std::move(*text)) : nullptr;
}

}  // namespace ribbon
