#include <algorithm>
#include <cmath>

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

  // Returns where the node's picture now lies.
  static Affine Sway(Node& node, Vec2 middle, float degrees) {
    node.SetLocalPosition(middle);
    node.SetLocalRotation({0, 0, degrees});
    return Affine::Of(middle, degrees, {1, 1});
  }

  // A square picture of that side, of one colour between two distances from its middle, in pixels.
  static std::shared_ptr<Texture> Ring(int side, float inner, float outer, Pixel color) {
    const auto ring = Texture::Blank({side, side});
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const float distance = std::hypot(x + 0.5f - side / 2.f, y + 0.5f - side / 2.f);
        if (distance >= inner && distance <= outer) ring->SetPixel(x, y, color);
      }
    }
    return ring;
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

// Swaying pictures have their cells found with room to move, which must leave no stale cell behind: neither
// within a picture, where its own pixels change, nor at its edges.
TEST_F(Painting, PicturesThatSwayHideExactlyWhatTheyCoverWhereverTheyAre) {
  Show(Filed(Picture({{kRed}}, 200)));
  // A blue ring 2 to 5 units around the middle of a picture that covers the whole screen, so that only its
  // moves tell its cells apart; and, away from it, a blue square of 4 units.
  Node& ringNode = Show(Filed(Ring(300, 20, 50, kBlue))).node();
  Node& squareNode = Show(Filed(Picture({{kBlue}}, 40))).node();
  // Whether a place, in units from a picture's middle, is blue, clear, or too near an edge to tell.
  const auto inRing = [](Vec2 place) {
    const float distance = std::hypot(place.x, place.y);
    return distance > 2.15f && distance < 4.85f   ? kBlue
           : distance < 1.85f || distance > 5.15f ? kRed
                                                  : kBlack;
  };
  const auto inSquare = [](Vec2 place) {
    const float distance = std::max(std::abs(place.x), std::abs(place.y));
    return distance < 1.95f ? kBlue : distance > 2.05f ? kRed : kBlack;
  };
  for (int step = 0; step < 40; ++step) {
    const Affine ringPlace =
        Sway(ringNode, Vec2(-3.5f, -3.5f) + Vec2(0.06f, 0.04f) * float(step), 0.5f * step);
    const Affine squarePlace =
        Sway(squareNode, Vec2(6, 5.5f) + Vec2(-0.02f, -0.03f) * float(step), -0.7f * step);
    Step();
    const auto shown = Screen::Capture();
    int checked = 0;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 200; ++x) {
        const Vec2 world = camera->ScreenToWorldPoint({x + 0.5f, y + 0.5f});
        const Pixel ringColor = inRing(ringPlace.Inverse() * world);
        const Pixel squareColor = inSquare(squarePlace.Inverse() * world);
        const Pixel wanted = ringColor == kBlue || squareColor == kBlue ? kBlue
                             : ringColor == kRed && squareColor == kRed ? kRed
                                                                        : kBlack;
        if (wanted == kBlack) continue;
        ++checked;
        ASSERT_THAT(shown->GetPixel(x, y), IsAbout(wanted)) << "step " << step << " at " << x << ", " << y;
      }
    }
    EXPECT_GT(checked, 30'000);
  }
}

// A picture is drawn in blocks, which may take in cells where it is clear or hidden; no pixel may be drawn
// twice, which would show where it is translucent, or left out.
TEST_F(Painting, ATranslucentPictureIsDrawnOnceEverywhere) {
  Show(Filed(Picture({{kRed}}, 200)));
  // Half-transparent blue between 2 and 9 units from the middle, turned a little so that its rows differ.
  const Affine ringPlace = Sway(Show(Filed(Ring(200, 20, 90, {0, 0, 255, 128}))).node(), {0.3f, -0.6f}, 7);
  const Affine coverPlace = Sway(Show(Filed(Picture({{kGreen}}, 50))).node(), {3, 2}, 0);
  Step();
  const auto shown = Screen::Capture();
  const Pixel purple{127, 0, 128, 255};
  int checked = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      const Vec2 world = camera->ScreenToWorldPoint({x + 0.5f, y + 0.5f});
      const Vec2 inCover = coverPlace.Inverse() * world, inRing = ringPlace.Inverse() * world;
      const float fromMiddle = std::hypot(inRing.x, inRing.y);
      const float fromCover = std::max(std::abs(inCover.x), std::abs(inCover.y));
      Pixel wanted = kBlack;
      if (fromCover < 2.45f) {
        wanted = kGreen;
      } else if (fromCover > 2.55f) {
        wanted = fromMiddle > 2.15f && fromMiddle < 8.85f   ? purple
                 : fromMiddle < 1.85f || fromMiddle > 9.15f ? kRed
                                                            : kBlack;
      }
      if (wanted == kBlack) continue;
      ++checked;
      ASSERT_THAT(shown->GetPixel(x, y), IsAbout(wanted)) << "at " << x << ", " << y;
    }
  }
  EXPECT_GT(checked, 35'000);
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

// Once the screen has changed and the memory is returned, a picture no longer drawn gives up its copy on
// the graphics card, and gets another when it is drawn again.
TEST_F(Painting, APictureLeftBehindIsLetGoWhenMemoryIsReturned) {
  const auto left = Filed(Picture({{kRed}}, 200));
  const auto shown = Texture::Blank({200, 200}, kGreen);
  SpriteRenderer& renderer = Show(left);
  EXPECT_EQ(At(0, 0), kRed);
  renderer.SetSprite(Sprite::Create(shown, 10));
  Screen::ReturnMemorySoon();
  for (int frame = 0; frame < 60; ++frame) Screen::DrawFrame();
  EXPECT_FALSE(left->IsUploaded(0));
  EXPECT_TRUE(shown->IsUploaded(0));
  renderer.SetSprite(Sprite::Create(left, 10));
  EXPECT_EQ(At(0, 0), kRed);
}

// A camera's picture at twice the screen's size draws from larger copies than the screen does, which hold
// tens of megabytes of a photo's pictures and serve nothing after it.
TEST_F(Painting, APictureLargerThanTheScreenLetsGoOfTheCopiesThatOnlyItDrewFrom) {
  const auto filed = Filed(Picture({{kRed, kGreen}}, 200));
  Node::Create("Sprite").AddComponent<SpriteRenderer>().SetSprite(Sprite::Create(filed, 20));
  EXPECT_EQ(At(-5, 0), kRed);
  ASSERT_TRUE(filed->IsUploaded(1));
  ASSERT_FALSE(filed->IsUploaded(0));

  const auto photo = camera->Render({400, 400});
  EXPECT_EQ(photo->GetPixel(100, 200), kRed);
  EXPECT_EQ(photo->GetPixel(300, 200), kGreen);
  EXPECT_FALSE(filed->IsUploaded(0));
  EXPECT_TRUE(filed->IsUploaded(1));
  EXPECT_EQ(At(5, 0), kGreen);
}

}  // namespace
}  // namespace engine
