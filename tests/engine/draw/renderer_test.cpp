/*
 * Checks what ends up on the screen by building nodes, mostly from JSON, and reading single pixels
 * back at scene coordinates with At. The screen spans 20 units at 10 pixels each, so a probe 0.05
 * from an edge lies half a pixel inside or outside it. Within a test, later expectations build on
 * changes made by earlier lines, so their order matters.
 */
#include "engine/draw/drawing_test.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite_renderer.h"

namespace engine {
namespace {

using Renderers = DrawingTest;

// Red's own order of -4 adds to its parent's 5, and the sum of 1 beats the 0 of the other two.
// Those tie, so the later one in the tree, blue, covers white at x = 1.5, beyond Red's edge at 1.
TEST_F(Renderers, DrawBySummedOrderThenByTheTreeOnTheCamerasLayers) {
  Node& root = Build(R"({"children": [
    {"order": 5, "children": [{"name": "Red", "order": -4, "size": [2, 2], "components": {"Image": {"color": "#ff0000"}}}]},
    {"size": [4, 4], "components": {"Image": {"color": "#ffffff"}}},
    {"name": "Other", "layer": 3, "children": [{"size": [4, 4], "components": {"Image": {"color": "#0000ff"}}}]}]})");
  EXPECT_EQ(At(0, 0), kRed);
  EXPECT_EQ(At(1.5f, 0), kBlue);
  camera->SetLayers({0});
  EXPECT_EQ(At(1.5f, 0), kWhite);
  root.Find("#Red")->GetComponent<Image>()->SetEnabled(false);
  EXPECT_EQ(At(0, 0), kWhite);
  root.SetActive(false);
  EXPECT_EQ(At(0, 0), kBlack);
}

// Each block is 20 pixels at 10 per unit, so it covers 2 units. The first row of the picture is
// the bottom one.
TEST_F(Renderers, SpritesAreUprightTintedAndFlipped) {
  auto& sprite = Node::Create("Sprite").AddComponent<SpriteRenderer>();
  sprite.SetSprite(Sprite::Create(Picture({{kRed, kGreen}, {kBlue, kWhite}}, 20), 10));
  EXPECT_EQ(At(-1, -1), kRed);
  EXPECT_EQ(At(-1, 1), kBlue);
  sprite.SetFlipX(true);
  EXPECT_EQ(At(-1, -1), kGreen);
  // The flip has brought white to this corner. Tinted and half clear over black, it gives 255 *
  // 0.5 = 128 red and 255 * 0.5 * 0.5 = 64 green.
  sprite.SetColor({1, 0.5f, 0, 0.5f});
  EXPECT_THAT(At(-1, 1), IsAbout(Pixel{128, 64, 0, 255}));
}

// The outer mask spans x -4 to 4 and y 1 to 5, the inner one x 0 to 8, so only x 0 to 4 and y 1 to
// 5 stay visible. The green square is a sibling and must not be clipped.
TEST_F(Renderers, MasksClipTheirDescendantsOnly) {
  Build(R"({"children": [
    {"position": [0, 3], "size": [8, 4], "components": {"RectMask": {}}, "children": [
      {"position": [4, 0], "size": [8, 20], "components": {"RectMask": {}}, "children": [
        {"size": [40, 40], "components": {"Image": {"color": "#ff0000"}}}]}]},
    {"position": [-5, -5], "size": [2, 2], "components": {"Image": {"color": "#00ff00"}}}]})");
  EXPECT_EQ(At(0.05f, 1.05f), kRed);
  EXPECT_EQ(At(3.95f, 4.95f), kRed);
  for (const Vec2& outside : {Vec2(-0.05f, 3), Vec2(4.05f, 3), Vec2(2, 0.95f), Vec2(2, 5.05f)}) {
    EXPECT_EQ(At(outside.x, outside.y), kBlack);
  }
  EXPECT_EQ(At(-5, -5), kGreen);
}

TEST_F(Renderers, ACameraRendersStraightAlphaWithoutDarkEdges) {
  Build(R"({"position": [0, 6], "size": [4, 4], "components": {"Image": {"color": "#ff000080"}}})");
  auto& blurred = Node::Create("Sprite").AddComponent<SpriteRenderer>();
  blurred.SetSprite(Sprite::Create(Picture({{kWhite, {}}}), 0.25f));
  camera->SetClearColor({0, 0, 1, 0});

  const auto picture = camera->Render({40, 80});
  EXPECT_EQ(picture->GetPixel(0, 0), Pixel());
  EXPECT_THAT(picture->GetPixel(20, 64), IsAbout(Pixel{255, 0, 0, 128}));
  // The pixel's centre is at x = 0.125, between the centres of the white and the clear texel at -2
  // and 2. White weighs 1.875 / 4, so alpha is about 120, while the colour must stay pure white.
  const Pixel edge = picture->GetPixel(20, 40);
  EXPECT_NEAR(edge.a, 120, 16);
  EXPECT_THAT(edge, IsAbout(Pixel{255, 255, 255, edge.a}));
  EXPECT_EQ(At(-9, -9), kBlue) << "the screen is the target again";
}

TEST_F(Renderers, ImagesSliceFitAndCover) {
  Provide(
      {{"a.png", Picture({{kRed, kRed, kRed}, {kRed, kGreen, kRed}, {kRed, kRed, kRed}}, 10)->EncodePng()},
       {"a.sprite.json", R"({"texture": "a.png", "rect": [0, 0, 30, 30], "border": [10, 10, 10, 10]})"}});
  const auto image = Build(R"({"scale": 0.1, "size": [180, 60], "components": {"Image": {"sprite": "a"}}})")
                         .GetComponent<Image>();
  EXPECT_EQ(At(-8.5f, 0), kRed);
  EXPECT_EQ(At(-7, 0), kGreen);
  // The square sprite now fits the height and is scaled whole, so it spans x -3 to 3 with a red
  // border 2 wide, where slicing kept the border at 1.
  image->SetPreserveAspect(true);
  EXPECT_EQ(At(-3.5f, 0), kBlack);
  EXPECT_EQ(At(-2, 0), kRed);
  image->SetCover(true);
  EXPECT_EQ(At(-5, 0), kRed);
  EXPECT_EQ(At(0, 2.5f), kGreen);
  EXPECT_EQ(At(0, 3.5f), kBlack);
  image->SetSprite(nullptr);
  EXPECT_EQ(At(0, 0), kBlack);
}

TEST_F(Renderers, MaterialsShineAndGrade) {
  Provide(
      {{"shine.asset.json", R"({"effect": "Shine", "floats": {"_Slant": 0, "_Width": 4, "_Strength": 1}})"}});
  const auto image =
      Build(R"({"size": [20, 20], "components": {"Image": {"color": "#404040", "material": "shine"}}})")
          .GetComponent<Image>();
  const auto shared = Resources().Load<Material>("shine");
  shared->SetFloat("_fld", 5);
  // The band is 4 wide around 5. Its middle doubles 64 to 128, and one unit away, halfway to its
  // edge, half of that is added.
  EXPECT_NEAR(At(5, 0).r, 128, 4);
  EXPECT_NEAR(At(4, 0).r, 96, 4);
  EXPECT_EQ(At(0, 0).r, 64);
  image->OwnMaterial().SetFloat("_fld", 0);
  EXPECT_EQ(shared->GetFloat("_fld"), 5);

  image->SetColor({});
  image->SetSharedMaterial(std::make_shared<Material>(MaterialEffect::Gradient));
  image->OwnMaterial().SetColor("_UpColor", {1, 0, 0});
  EXPECT_THAT(At(0, 9.95f), IsAbout(kRed));
  EXPECT_THAT(At(0, -9.95f), IsAbout(kWhite));
}

TEST_F(Renderers, ReportEachTimeTheyComeIntoViewWithoutDrawing) {
  Node& list = Build(R"({"size": [4, 4], "components": {"RectMask": {}},
    "children": [{"name": "Cell", "position": [0, 5], "size": [2, 2], "components": {"Image": {}}}]})");
  Node& cell = *list.Find("Cell");
  int reports = 0;
  cell.GetComponent<Image>()->BecameVisible().Connect(&cell, [&] { ++reports; });
  Step(2);
  EXPECT_EQ(reports, 0) << "masked away";
  cell.SetLocalPosition(Vec2(0, 2));
  Step(2);
  EXPECT_EQ(reports, 1);
  list.SetLocalPosition(Vec2(30, 0));
  // This step must run while the list is off the screen, or the cell would never be seen to leave
  // and could not come back into view.
  Step();
  list.SetLocalPosition(Vec2(0, 0));
  Step();
  EXPECT_EQ(reports, 2);
  list.Destroy();
  Step(2);
}

}  // namespace
}  // namespace engine
