#pragma once

#include <map>
#include <ostream>

#include "engine/assets/bundle.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/draw/texture.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace engine {

inline void PrintTo(const Pixel& p, std::ostream* out) {
  *out << '(' << +p.r << ", " << +p.g << ", " << +p.b << ", " << +p.a << ')';
}

inline constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
inline constexpr Pixel kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

MATCHER_P(IsAbout, wanted, "") {
  const Pixel p = wanted;
  return std::max({std::abs(arg.r - p.r), std::abs(arg.g - p.g), std::abs(arg.b - p.b),
                   std::abs(arg.a - p.a)}) <= 3;
}

// A black screen of 200 by 200 pixels, ten to a world unit.
class DrawingTest : public support::EngineTest {
 protected:
  using Entries = std::map<std::string, std::string>;

  DrawingTest() {
    RestartEngine({.randomSeed = 1, .screenSize = {200, 200}});
    camera = &Node::Create("Camera").AddComponent<Camera>();
  }

  static void Provide(Entries entries) { SetResources(Bundle::FromEntries("test", std::move(entries))); }
  static Node& Build(std::string_view text) { return Template::Parse(text)->Instantiate(nullptr); }

  // Rows from the bottom; each of the pixels given becomes a square of that side.
  static std::shared_ptr<Texture> Picture(const std::vector<std::vector<Pixel>>& rows, int side = 1) {
    auto picture = Texture::Blank(Vec2i(rows[0].size(), rows.size()) * side);
    for (int y = 0; y < picture->Height(); ++y) {
      for (int x = 0; x < picture->Width(); ++x) picture->SetPixel(x, y, rows[y / side][x / side]);
    }
    return picture;
  }

  // What the screen shows at a place in the world.
  Pixel At(float x, float y) const {
    const Vec2i pixel(camera->WorldToScreenPoint({x, y}));
    return Screen::Capture()->GetPixel(pixel.x, pixel.y);
  }

  Ref<Camera> camera;
};

}  // namespace engine
