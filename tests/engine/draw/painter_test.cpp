#include "engine/draw/drawing_test.h"
#include "engine/draw/sprite_renderer.h"

namespace engine {
namespace {

class Painting : public DrawingTest {
 protected:
  // As if from a file, so that it has to be decoded.
  static std::shared_ptr<Texture> Filed(const std::shared_ptr<Texture>& picture) {
    return Texture::FromBytes(picture->EncodePng(), "test");
  }

  static SpriteRenderer& Show(const std::shared_ptr<Texture>& picture) {
    auto& renderer = Node::Create("Sprite").AddComponent<SpriteRenderer>();
    renderer.SetSprite(Sprite::Create(picture, 10));
    return renderer;
  }
};

TEST_F(Painting, OnlyWhatIsSolidHidesThePictureBehind) {
  Show(Filed(Picture({{kRed}}, 200)));
  const auto cover = Picture({{kBlue}}, 200);
  cover->SetPixel(100, 100, {});
  SpriteRenderer& front = Show(Filed(cover));
  EXPECT_THAT(At(0.05f, 0.05f), IsAbout(kRed)) << "a hole of one pixel";
  EXPECT_EQ(At(5, 5), kBlue);
  front.SetAlpha(0.5f);
  EXPECT_THAT(At(5, 5), IsAbout(Pixel{128, 0, 128, 255}));
}

// What a picture hides is remembered from frame to frame while it lies still.
TEST_F(Painting, APictureThatIsDrawnOnHidesOnlyWhatItStillCovers) {
  Show(Filed(Picture({{kRed}}, 200)));
  const auto cover = Picture({{kBlue}}, 200);
  SpriteRenderer& front = Show(cover);
  EXPECT_EQ(At(5, 5), kBlue);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) cover->SetPixel(x, y, {});
  }
  cover->Apply();
  EXPECT_EQ(At(-5, -5), kRed) << "where the cover became clear";
  EXPECT_EQ(At(5, 5), kBlue);
  front.node().SetLocalPosition({10, 0});
  EXPECT_EQ(At(5, -5), kRed) << "behind the clear corner, moved";
  EXPECT_EQ(At(-5, 5), kRed) << "where the cover was";
  EXPECT_EQ(At(5, 5), kBlue);
}

TEST_F(Painting, APictureThatMadeRoomForOthersComesBack) {
  const auto first = Filed(Picture({{kRed}}, 200));
  SpriteRenderer& renderer = Show(first);
  EXPECT_EQ(At(0, 0), kRed);
  std::vector<std::shared_ptr<Texture>> others;
  while (first->IsUploaded(0) && others.size() < 100) {
    renderer.SetSprite(Sprite::Create(others.emplace_back(Texture::Blank({200, 200}, kGreen)), 10));
    EXPECT_EQ(At(0, 0), kGreen);
  }
  EXPECT_FALSE(first->IsUploaded(0));
  renderer.SetSprite(Sprite::Create(first, 10));
  EXPECT_EQ(At(0, 0), kRed);
}

}  // namespace
}  // namespace engine
