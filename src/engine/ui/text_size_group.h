#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Text;

// Texts that stand together, such as the labels of a row of buttons, share the size of the one that has to
// shrink most, so that none stands out smaller than its neighbours.
//
// Fields: texts (all within its node when empty).
class TextSizeGroup final : public Component {
 public:
  // Also runs late in every frame.
  void Share();

  void DeclareFields(Fields& fields) override;

 private:
  void LateUpdate() override { Share(); }

  std::vector<Ref<Text>> _texts;
};

}  // namespace engine
