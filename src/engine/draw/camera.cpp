#include "engine/draw/camera.h"

#include <SDL_render.h>

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/base/heap.h"
#include "engine/base/run_state.h"
#include "engine/data/fields.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/gpu.h"
#include "engine/draw/painter.h"
#include "engine/draw/renderer.h"
#include "engine/draw/screen.h"
#include "engine/draw/texture.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

struct AllCameras {
  std::vector<Ref<Camera>> list;
};

}  // namespace

Ref<Camera> Camera::Main() {
  const std::vector<Ref<Camera>> cameras = OnScreen();
  return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Ref<Camera>> Camera::OnScreen() {
  std::vector<Ref<Camera>> cameras = RunState<AllCameras>().list;
  std::erase_if(cameras,
                [](const Ref<Camera>& c) { return !c || !c->IsActiveAndEnabled() || c->_isOffScreen; });
  std::ranges::sort(cameras, {}, [](const Ref<Camera>& c) { return std::pair(c->_depth, c->InstanceId()); });
  return cameras;
}

void Camera::Awake() {
  std::vector<Ref<Camera>>& cameras = RunState<AllCameras>().list;
  std::erase(cameras, Ref<Camera>());
  cameras.push_back(this);
}

void Camera::SetLayers(const std::vector<int>& layers) {
  _layerMask = 0;
  for (const int layer : layers) {
    if (layer >= 0 && layer < 32) _layerMask |= 1u << layer;
  }
}

Rect Camera::WorldRect() const { return WorldRect(Screen::Size()); }

Rect Camera::WorldRect(Vec2i pictureSize) const {
  const float height = 2 * _orthographicSize;
  return Rect::Around(node().LocalToWorld().origin, {height * pictureSize.x / pictureSize.y, height});
}

Vec2 Camera::ScreenToWorldPoint(Vec2 point) const {
  return ViewportToWorldPoint(point / Vec2(Screen::Size()));
}

Vec2 Camera::WorldToScreenPoint(Vec2 point) const {
  return WorldToViewportPoint(point) * Vec2(Screen::Size());
}

Vec2 Camera::ViewportToWorldPoint(Vec2 point) const {
  const Rect view = WorldRect();
  return view.min + point * view.Size();
}

Vec2 Camera::WorldToViewportPoint(Vec2 point) const {
  const Rect view = WorldRect();
  return (point - view.min) / view.Size();
}

void Camera::Draw(Painter& painter) const {
  for (const DrawnNode& drawn : NodesInDrawOrder(*this)) {
    for (const auto& component : drawn.node->Components()) {
      auto* renderer = dynamic_cast<Renderer*>(component.get());
      if (!renderer || !renderer->IsEnabled()) continue;
      painter.SetClip(drawn.clip);
      RunLogged([&] { renderer->Draw(painter); });
    }
  }
}

std::shared_ptr<Texture> Camera::Render(Vec2i size) const {
  if (!Pixmap::IsAllowedSize(size)) throw ArgumentError("a camera cannot render a picture of that size");
  const PixelRect whole{{0, 0}, size};
  // A large picture needs large blocks, which seldom fit the gaps that smaller ones have left.
  ReturnFreedMemory();
  // Destroying the target makes the screen current again.
  Gpu& gpu = *Gpu::Current();
  const GpuTexture target(size);
  const std::uint64_t made = gpu.TexturesMade();
  SDL_SetRenderTarget(gpu.SdlRenderer(), target.SdlTexture());
  {
    Painter painter(WorldRect(size), whole, _clearColor);
    Draw(painter);
  }
  // A picture larger than the screen draws from larger copies than the screen does, and a photo at a small
  // screen would hold tens of megabytes of them until the screen changes. The driver keeps what the drawing
  // still reads.
  gpu.ReleaseMadeSince(made);
  Pixmap picture = gpu.ReadPixels(whole);
  picture.Unpremultiply();
  // The target and those copies leave gaps too, and so will the picture once its owner is done with it.
  Screen::ReturnMemorySoon();
  return std::make_shared<Texture>(std::move(picture));
}

void Camera::DeclareFields(Fields& fields) {
  std::optional<std::vector<int>> layers;
  fields("orthographicSize", _orthographicSize);
  fields("layers", layers);
  fields("clearColor", _clearColor);
  fields("depth", _depth);
  fields("offScreen", _isOffScreen);
  if (layers) SetLayers(*layers);
}

}  // namespace engine
