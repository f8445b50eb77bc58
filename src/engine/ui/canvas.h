#pragma once

#include "engine/scene/component.h"

namespace engine {

class Camera;

// Keeps its node over its camera's view, with a rectangle `kHeight` units tall, for children to anchor to.
//
// Fields: camera (the main camera when unset); keepCentered (true; false for one that the game moves itself).
class Canvas final : public Component {
 public:
  static constexpr float kHeight = 2000;

  const Ref<Camera>& GetCamera() const { return _camera; }
  void SetCamera(Ref<Camera> camera);

  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override { Fit(); }
  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void Fit();

  Ref<Camera> _camera;
  bool _keepCentered = true;
};

}  // namespace engine
