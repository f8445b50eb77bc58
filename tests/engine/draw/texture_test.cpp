/*
 * Follows textures from encoded bytes through decoding and reduced copies to the pixels they leave
 * on the screen, and sprites from their JSON descriptions. Show places a texture at the origin,
 * and At or a capture reads the result. Bad input is expected to fail at one of two moments:
 * loading throws an error that names the file, while damage inside the compressed data surfaces
 * only once the pixels are needed.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/errors.h"
#include "engine/draw/drawing_test.h"
#include "engine/draw/gpu.h"
#include "engine/draw/sprite_renderer.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class Textures : public DrawingTest {
 protected:
  static SpriteRenderer& Show(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    auto& renderer = Node::Create("Picture").AddComponent<SpriteRenderer>();
    renderer.SetSprite(Sprite::Create(std::move(texture), pixelsPerUnit));
    return renderer;
  }
};

TEST_F(Textures, SurviveEncoding) {
  // The nearly clear pixel would lose its colour if it were multiplied by its alpha on the way, as
  // 10 * 1 / 255 rounds to 0. JPEG has no alpha and is lossy, so only the opaque blocks are
  // compared below, and loosely.
  const auto picture = Picture({{kRed, {10, 20, 30, 1}}, {kBlue, kGreen}}, 16);
  EXPECT_EQ(Texture::FromBytes(picture->EncodePng(), "a.png")->GetPixels(), picture->GetPixels());

  const auto photo = Texture::FromBytes(picture->EncodeJpg(100), "a.jpg");
  EXPECT_EQ(photo->Size(), Vec2i(32, 32));
  EXPECT_THAT(photo->GetPixel(4, 4), IsAbout(kRed));
  EXPECT_THAT(photo->GetPixel(4, 28), IsAbout(kBlue));
}

TEST_F(Textures, HostileFilesAreRefusedByName) {
  const std::string png = Picture({{kRed}}, 16)->EncodePng(), jpg = Picture({{kRed}}, 16)->EncodeJpg();
  // A PNG holds its width at byte 16 and its height at byte 20. In a JPEG the height comes five
  // bytes after the start of the frame marker FF C0. The sizes become enormous, zero and 61680.
  std::vector<std::string> files{"<html>", std::string(png).replace(16, 4, "\xff\xff\xff\xff"),
                                 std::string(png).replace(20, 4, std::string(4, '\0')),
                                 std::string(jpg).replace(jpg.find("\xff\xc0") + 5, 2, "\xf0\xf0")};
  // The last four bytes of a PNG are the checksum of its empty end chunk, so a file that lacks
  // nothing else is not required to fail.
  for (std::size_t length = 0; length < png.size() - 4; ++length) files.push_back(png.substr(0, length));
  for (std::size_t length = 0; length < jpg.size(); ++length) files.push_back(jpg.substr(0, length));
  for (const std::string& file : files) {
    EXPECT_THAT([&] { Texture::FromBytes(file, "bad.png"); },
                ThrowsMessage<FormatError>(HasSubstr("bad.png")));
  }
}

TEST_F(Textures, DamageThatShowsOnlyInDecodingIsLoggedOnce) {
  std::string png = Picture({{kRed}}, 16)->EncodePng();
  // The bytes right after the chunk's name are compressed data. The header stays intact, so
  // loading succeeds and only decoding fails.
  const auto texture = Texture::FromBytes(png.replace(png.find("IDAT") + 4, 6, "rotten"), "bad.png");
  Show(texture, 1);
  EXPECT_EQ(At(0, 0), kBlack);
  // The second drawing must not log the error again.
  EXPECT_EQ(At(0, 0), kBlack);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad.png")));
  EXPECT_THROW(texture->GetPixel(0, 0), FormatError);
}

TEST_F(Textures, AppliedChangesShowInEveryReducedCopy) {
  // An odd side cannot be halved evenly, which puts the edges of the reduced copies to the test.
  // The first loop draws at every scale, so that the later change has to replace what was already
  // in use.
  const auto texture = Texture::Blank({101, 101}, kRed);
  Node& node = Show(texture, 10).node();
  const float scales[] = {1, 0.5f, 0.25f, 0.125f};
  for (const float scale : scales) {
    node.SetLocalScale(scale);
    ASSERT_EQ(At(3 * scale, 3 * scale), kRed);
  }
  // Fills the square from 53 to 100 in both directions, up to the last pixel. The probe at 3 units
  // falls on pixel 80, and it scales with the node to stay on the same spot.
  for (int i = 0; i < 48 * 48; ++i) texture->SetPixel(53 + i % 48, 53 + i / 48, {0, 255, 0, 128});
  texture->Apply();
  for (const float scale : scales) {
    node.SetLocalScale(scale);
    EXPECT_THAT(At(3 * scale, 3 * scale), IsAbout(Pixel{0, 128, 0, 255})) << scale;
    EXPECT_EQ(At(-3 * scale, 3 * scale), kRed) << scale;
  }
}

// Found on the decoding thread: a copy that said it was solid where it is clear would hide what lies behind.
TEST_F(Textures, CopiesDecodedAsideKnowWhereTheyAreClear) {
  const auto halves = Texture::Blank({256, 256});
  for (int i = 0; i < 128 * 256; ++i) halves->SetPixel(128 + i % 128, i / 128, kRed);
  const auto texture = Texture::FromBytes(halves->EncodePng(), "halves.png");
  ASSERT_TRUE(texture->DecodeAhead(0));
  for (int level = 0; level <= Texture::kMaxLevel; ++level) {
    const float half = 128.f / (1 << level);
    const Coverage& coverage = texture->Uploaded(level)->GetCoverage();
    // The margins leave out pixels that may blend both halves. At level 2 the border is at 32, so
    // 0 to 30 must be clear and 33 to 64 solid.
    EXPECT_EQ(coverage.Of({{0, 0}, {half - 2, 2 * half}}), Coverage::kClear) << level;
    EXPECT_EQ(coverage.Of({{half + 1, 0}, {2 * half, 2 * half}}), Coverage::kSolid) << level;
  }
}

TEST_F(Textures, FinePatternsBlendInsteadOfFlickering) {
  const auto stripes = Texture::Blank({256, 256}, kBlack);
  // One column in eight is white. At 80 pixels per unit, eight columns fall on one screen pixel,
  // which should average 255 / 8, about 32.
  for (int i = 0; i < 256 * 256; i += 8) stripes->SetPixel(i % 256, i / 256, kWhite);
  Show(Texture::FromBytes(stripes->EncodePng(), "stripes.png"), 80);
  EXPECT_THAT(At(0, 0), IsAbout(Pixel{32, 32, 32, 255}));
}

TEST_F(Textures, SkippingClearPartsChangesNoPixel) {
  const auto ring = Texture::Blank({256, 256});
  for (int i = 0; i < 256 * 256; ++i) {
    const int x = i % 256, y = i / 256;
    // A ring between radius 80 and 120, plus one lone pixel near the middle that is easily lost
    // when clear parts are skipped.
    if (std::abs(std::hypot(x - 128, y - 128) - 100) < 20 || (x == 127 && y == 128))
      ring->SetPixel(x, y, {0, 255, 0, 128});
  }
  SpriteRenderer& renderer = Show(ring, 14);
  // A gradient is always drawn whole, even one too faint to see.
  const auto faint = std::make_shared<Material>(MaterialEffect::Gradient);
  faint->SetColor("_UpColor", {0.999f, 1, 1});
  for (int degrees = 0; degrees < 90; degrees += 7) {
    renderer.node().SetLocalRotation(Vec3(0, 0, degrees));
    renderer.SetSharedMaterial(nullptr);
    const auto trimmed = Screen::Capture();
    renderer.SetSharedMaterial(faint);
    // Green is the only colour in the picture, and the faint gradient changes only red. The
    // tolerance covers rounding.
    const auto isClose = [](Pixel a, Pixel b) { return std::abs(a.g - b.g) <= 3; };
    EXPECT_TRUE(std::ranges::equal(trimmed->GetPixels(), Screen::Capture()->GetPixels(), isClose)) << degrees;
  }
}

TEST_F(Textures, OutliveARestart) {
  const auto texture = Picture({{kRed}}, 4);
  Show(texture, 1);
  ASSERT_EQ(At(0, 0), kRed);
  RestartEngine();
  // The restart takes the scene with it, so the fixture's camera has to be made anew. Only the
  // texture is carried over.
  camera = &Node::Create("Camera").AddComponent<Camera>();
  Show(texture, 1);
  EXPECT_EQ(At(0, 0), kRed);
}

TEST_F(Textures, AtlasSpritesKeepTheirPlaceAfterTrimming) {
  Provide({{"ui.png", Picture({{{}, {}, {}}, {{}, {}, {}}, {{}, kRed, {}}, {{}, {}, {}}}, 10)->EncodePng()},
           {"ui.atlas.json", R"({"sprites": [{"name": "Dot", "texture": "ui.png", "rect": [10, 10, 10, 10],
              "size": [40, 40], "offset": [30, 0], "pivot": [20, 30], "pixelsPerUnit": 10}]})"}});
  const auto sprite =
      Build(R"({"components": {"SpriteRenderer": {"sprite": "ui/dot"}}})").GetComponent<SpriteRenderer>();
  // The description counts from the top, so a pivot at 30 of 40 leaves 10 pixels below it: y runs
  // from -1 to 3. The trimmed red part sits 30 to 40 pixels from the left and at the top, which
  // puts it at x 1 to 2 and y 2 to 3.
  EXPECT_EQ(sprite->Bounds().min, Vec2(-2, -1));
  EXPECT_EQ(sprite->Bounds().max, Vec2(2, 3));
  EXPECT_EQ(At(1.5f, 2.5f), kRed);
  EXPECT_EQ(At(0.5f, 2.5f), kBlack);
  EXPECT_EQ(sprite->GetSprite()->CopyPicture()->GetPixel(30, 30), kRed);
  EXPECT_EQ(sprite->GetSprite()->CopyPicture()->GetPixel(29, 30), Pixel());

  const auto atlas = Resources().Load<SpriteAtlas>("ui");
  EXPECT_EQ(atlas->GetSprite("Dot"), sprite->GetSprite());
  EXPECT_EQ(atlas->GetSprites().at(0)->Name(), "Dot(Clone)");
  EXPECT_EQ(Resources().Load<Sprite>("ui/none"), nullptr);
}

TEST_F(Textures, HostileSpritesAreRefusedByName) {
  // Each entry breaks one rule for a texture of 8 by 8. The last one, for example, has side
  // borders of 5 + 5 = 10 in a width of 8.
  for (const std::string fields :
       {R"("rect": [0, 0, 9, 8])", R"("rect": [-1, 0, 4, 4])", R"("rect": [0, 0, 0, 4])", R"("rect": [0, 0])",
        R"("rect": [0, 0, 8, 8], "size": [1e30, 8])", R"("rect": [0, 0, 8, 8], "offset": [1, 0])",
        R"("rect": [0, 0, 8, 8], "pixelsPerUnit": 0)", R"("rect": [0, 0, 8, 8], "border": [5, 0, 5, 0])"}) {
    Provide({{"a.png", Picture({{kRed}}, 8)->EncodePng()},
             {"a.sprite.json", R"({"texture": "a.png", )" + fields + "}"}});
    EXPECT_THAT([] { Resources().Load<Sprite>("a"); }, ThrowsMessage<FormatError>(HasSubstr("a.sprite.json")))
        << fields;
  }
}

}  // namespace
}  // namespace engine
