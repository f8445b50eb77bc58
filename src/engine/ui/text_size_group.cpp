/*
 * One pass finds the smallest fitted size, a second hands it to the texts as their limit.
 */
#include "engine/ui/text_size_group.h"

#include <algorithm>
#include <limits>

#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_fields.h"

namespace engine {

void TextSizeGroup::Share() {
  const std::vector<Ref<Text>> texts = _texts.empty() ? node().GetComponentsInChildren<Text>() : _texts;
  float shared = std::numeric_limits<float>::infinity();
  for (const auto& text : texts) {
    if (text && text->node().IsActiveInHierarchy() && !text->GetText().empty())
      shared = std::min(shared, text->FittedFontSize());
  }
  // Hidden and empty texts receive the limit without influencing it; if no text counts, it is
  // infinite.
  for (const auto& text : texts) {
    if (text) text->SetSizeLimit(shared);
  }
}

void TextSizeGroup::DeclareFields(Fields& fields) { fields("texts", _texts); }

}  // namespace engine
