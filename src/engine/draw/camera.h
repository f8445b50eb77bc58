#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;
class Texture;

// An upright orthographic view, centred on its node. Enabled cameras draw to the screen by rising depth, and
// the first of them clears it.
//
// Fields: orthographicSize (half the height shown, 10), layers (a list; all by default), clearColor, depth,
// offScreen (true for a camera that only ever renders to textures).
class Camera final : public Component {
 public:
  // The first camera that draws to the screen; empty when there is none.
  static Ref<Camera> Main();
  static std::vector<Ref<Camera>> OnScreen();

  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size; }
  Color ClearColor() const { return _clearColor; }
  void SetClearColor(Color color) { _clearColor = color; }
  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (_layerMask >> layer & 1); }
  void SetLayers(const std::vector<int>& layers);

  // The part of the world on the screen, and in a picture of another size.
  Rect WorldRect() const;
  Rect WorldRect(Vec2i pictureSize) const;

  // Screen points are pixels, viewport points fractions of the screen; both count from the bottom left.
  Vec2 ScreenToWorldPoint(Vec2 point) const;
  Vec2 WorldToScreenPoint(Vec2 point) const;
  Vec2 ViewportToWorldPoint(Vec2 point) const;
  Vec2 WorldToViewportPoint(Vec2 point) const;

  // What it sees now, enabled or not, over its clear colour, which may be transparent.
  std::shared_ptr<Texture> Render(Vec2i size) const;

  // For the frame loop.
  void Draw(Painter& painter) const;

  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override;

  float _orthographicSize = 10;
  std::uint32_t _layerMask = ~0u;
  Color _clearColor{0, 0, 0, 1};
  int _depth = 0;
  bool _isOffScreen = false;
};

}  // namespace engine
