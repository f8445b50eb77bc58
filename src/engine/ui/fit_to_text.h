#pragma once

#include "engine/scene/component.h"
#include "engine/ui/axis.h"

namespace engine {

class Text;

// Grows its node along one axis so that a text within keeps its full size: a ribbon as wide as its title, a
// button as tall as the lines of its label. It never becomes smaller than the template made it, nor larger
// than `maxSize` (where that is not 0); beyond that the text shrinks as it would.
//
// Fields: text, axis (Horizontal), padding (what the node adds to the text along the axis), maxSize (0).
class FitToText final : public Component {
 public:
  // Also runs late in every frame.
  void Fit();
  float MaxSize() const { return _maxSize; }
  // For a neighbour that decides how far it may grow.
  void SetMaxSize(float size) { _maxSize = size; }

  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override;
  void LateUpdate() override { Fit(); }

  Ref<Text> _text;
  Axis _axis = Axis::Horizontal;
  float _padding = 0;
  float _maxSize = 0;
  float _minSize = 0;
};

}  // namespace engine
