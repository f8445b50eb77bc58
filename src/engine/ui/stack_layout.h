#pragma once

#include "engine/scene/component.h"
#include "engine/ui/axis.h"

namespace engine {

// Lines up its node's active children by their sizes, left to right or top to bottom, centred across, and
// makes the node as long as they are. The node's anchors must be together along the axis.
//
// Fields: axis (Horizontal), spacing, padding (at each end).
class StackLayout final : public Component {
 public:
  // Also runs late in every frame.
  void Arrange();

  void DeclareFields(Fields& fields) override;

 private:
  void LateUpdate() override { Arrange(); }

  Axis _axis = Axis::Horizontal;
  float _spacing = 0;
  float _padding = 0;
};

}  // namespace engine
