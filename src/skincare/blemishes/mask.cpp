/*
 * Tracks which pixels of the face mask are painted and decides when a wash is finished.
 * `SetSprite` must run first, as it sizes the pixel arrays and sets the success threshold.
 * `MarkPixel` and `UnmarkPixel` then keep the count; the first painted pixel alerts the doll, and
 * the last one washed off ends the wash, which is a success if the threshold was passed since the
 * previous one.
 */
#include "skincare/blemishes/mask.h"

#include "engine/scene/scene_fields.h"

namespace ribbon {

namespace {

// Of 1000 visible pixels, 70 percent make a threshold of 700, so the 701st painted pixel passes
// it.
constexpr int kCompletePercent = 70;
// Taken from the threshold, not the whole picture: with 700, up to 35 leftover pixels are cleared.
constexpr double kSpecksShare = 0.05;

}  // namespace

void Mask::SetSprite(const std::shared_ptr<Sprite>& newSprite, float pixelsPerUnit) {
  if (!newSprite) throw NullReferenceError("the doll has no mask picture");
  const std::shared_ptr<Texture> texture = newSprite->CopyPicture();
  std::vector<Pixel> pixels = texture->GetPixels();
  _textureSize = texture->Size();
  _pixelsMaskOnFace.assign(pixels.size(), false);
  _defaultAlphaChanel.resize(pixels.size());
  int visibleCount = 0;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // The original alpha is kept before the next line zeroes it, so painting can bring it back.
    _defaultAlphaChanel[i] = static_cast<float>(pixels[i].a) / 255;
    if (std::exchange(pixels[i].a, 0) != 0) ++visibleCount;
  }
  _halfPixelsCount = visibleCount * kCompletePercent / 100;
  texture->SetPixels(std::move(pixels));
  texture->Apply();
  spriteRenderer->SetSprite(Sprite::Create(texture, pixelsPerUnit));
}

// The count rises on each call, so call this only for a pixel that is not yet marked;
// `UnmarkPixel` needs a marked one.
void Mask::MarkPixel(int i, int j) {
  _pixelsMaskOnFace.at(IndexOf(i, j)) = true;
  if (++_countActivePixels > _halfPixelsCount) _isHalfPixels = true;
  if (_countActivePixels != 1) return;
  EventBus::RaiseEvent<IDollSkinningCare>([](IDollSkinningCare& doll) {
    doll.SetIsBrushMaskNear(true);
    doll.ClosedEyes();
  });
}

void Mask::UnmarkPixel(int i, int j) {
  _pixelsMaskOnFace.at(IndexOf(i, j)) = false;
  if (--_countActivePixels == 0) EndWash();
}

bool Mask::IsPosBehindMask(Vec2 pos) const {
  const Vec2i pixel = PixelAt(*spriteRenderer, pos);
  // The bounds check comes first because `[]` does not check. A missing sprite gives pixel (0, 0),
  // which counts as outside.
  return IsInBounds(pixel.x, pixel.y) && _pixelsMaskOnFace[IndexOf(pixel.x, pixel.y)];
}

void Mask::OnShowerOff() {
  if (_countActivePixels < 1 || _countActivePixels > _halfPixelsCount * kSpecksShare) return;
  DisableAllPixels();
  EndWash();
}

void Mask::DeclareFields(Fields& fields) {
  fields("spriteRenderer", spriteRenderer);
  fields("capsuleCollider2D", capsuleCollider2D);
}

void Mask::RiseEvent() {
  _isListed = true;
  EventBus::Send(&ISomethingBadOnFaceList::AddSomethingBad, this);
}

void Mask::OnDestroy() {
  if (_isListed) EventBus::Send(&ISomethingBadOnFaceList::RemoveSomethingBad, this, true);
}

void Mask::DisableAllPixels() {
  EventBus::RaiseEvent<IColoringRawImage>([this](IColoringRawImage& image) {
    for (int y = 0; y < _textureSize.y; ++y) {
      for (int x = 0; x < _textureSize.x; ++x) {
        if (_pixelsMaskOnFace[IndexOf(x, y)]) image.SetPixelToDefaultState({x, y});
      }
    }
    image.OnAllPixelsInDefaultState();
  });
  _pixelsMaskOnFace.assign(_pixelsMaskOnFace.size(), false);
  _countActivePixels = 0;
}

void Mask::EndWash() { std::exchange(_isHalfPixels, false) ? OnAllPixelsRemove() : OnPixelsRemove(); }

void Mask::OnAllPixelsRemove() {
  OnPixelsRemove();
  EventBus::Send(&IDollSkinningCare::ShowBlush);
  EventBus::Send(&ISomethingBadOnFaceList::RemoveSomethingBad, this, false);
}

void Mask::OnPixelsRemove() {
  _isAlreadyDestroy = true;
  EventBus::RaiseEvent<IDollSkinningCare>([](IDollSkinningCare& doll) {
    // Goes first, because `OpenEyes` does nothing while the doll's brush flag is set.
    doll.SetIsBrushMaskNear(false);
    doll.OpenEyes();
  });
}

Vec2i PixelAt(const SpriteRenderer& renderer, Vec2 pos) {
  const std::shared_ptr<Sprite>& sprite = renderer.GetSprite();
  return sprite ? Vec2i((pos - renderer.Bounds().min) * sprite->PixelsPerUnit()) : Vec2i();
}

}  // namespace ribbon
