#include "engine/draw/drawing_test.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sprite_renderer.h"

namespace engine {
namespace {

// Counts the walks that reach it.
class Watched final : public Renderer {
 public:
  Rect LocalBounds() const override { return {{-1, -1}, {1, 1}}; }
  void Draw(Painter&) override { ++draws; }

  int draws = 0;
};

// The screen shows the camera at the origin; the next one looks at a layer of its own, far to the right.
class Preparing : public DrawingTest {
 protected:
  static constexpr float kFarAway = 1000;
  static constexpr int kNextLayer = 5;

  Preparing() {
    camera->SetLayers({0});
    Node& place = Node::Create("Next");
    place.SetPosition({kFarAway, 0, 0});
    next = &place.AddComponent<Camera>();
    next->SetLayers({kNextLayer});
    next->SetEnabled(false);
    Screen::PrepareFor(next.get());
  }

  // Just beside the next camera's view, where the first swipe leads, at one pixel of it to one of the screen.
  static void ShowBeside(std::shared_ptr<Texture> texture) {
    Node& node = Node::Create("Picture");
    node.SetPosition({kFarAway + 15, 0, 0});
    node.SetLayer(kNextLayer);
    node.AddComponent<SpriteRenderer>().SetSprite(Sprite::Create(std::move(texture), 10));
  }

  void Frames(int count) {
    for (int n = 0; n < count; ++n) {
      Step();
      Screen::DrawFrame();
    }
  }
  [[nodiscard]] bool FramesUntilUploaded(const std::vector<std::shared_ptr<Texture>>& textures) {
    for (int n = 0; n < 600; ++n) {
      if (std::ranges::all_of(textures, [](const auto& texture) { return texture->IsUploaded(0); }))
        return true;
      Frames(1);
    }
    return false;
  }

  Ref<Camera> next;
};

TEST_F(Preparing, GetsFilesAndMadePicturesReadyThenRestsUntilSomethingNewArrives) {
  const auto file = Texture::FromBytes(Picture({{kRed}}, 20)->EncodePng(), "file.png");
  const auto made = Picture({{kGreen}}, 20);
  ShowBeside(file);
  ShowBeside(made);
  Watched& watched = Node::Create("Watched").AddComponent<Watched>();
  watched.node().SetLayer(kNextLayer);
  ASSERT_TRUE(FramesUntilUploaded({file, made}));

  Frames(2);
  const int draws = watched.draws;
  Frames(10);
  EXPECT_EQ(watched.draws, draws) << "all is ready, yet it is walked through";

  const auto newcomer = Texture::FromBytes(Picture({{kBlue}}, 20)->EncodePng(), "newcomer.png");
  ShowBeside(newcomer);
  EXPECT_TRUE(FramesUntilUploaded({newcomer}));
}

}  // namespace
}  // namespace engine
