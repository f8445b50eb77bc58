#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

inline constexpr float kCanvasUnitsPerWorldUnit = 100;

// A component that is drawn. Disable it to hide it.
//
// Fields: color (multiplies what is drawn).
class Renderer : public Component {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  // The box around what is drawn, in the node's space and in the world.
  virtual Rect LocalBounds() const = 0;
  Rect Bounds() const;

  // Whether any of its bounds is on the screen now, and not masked away.
  bool IsVisible() const;
  // Raised late in each frame in which `IsVisible` has turned true, whether or not the frame is drawn.
  Signal<>& BecameVisible();

  void DeclareFields(Fields& fields) override;

  // For the frame loop.
  static void ReportVisibility();
  virtual void Draw(Painter& painter) = 0;

 private:
  Color _color;
  Signal<> _becameVisible;
  bool _isWatched = false;
  bool _wasVisible = false;
};

}  // namespace engine
