#pragma once

#include "core/events/skincare_events.h"
#include "engine/input/colliders.h"
#include "skincare/blemishes/bad_on_face.h"

namespace ribbon {

// The face mask, which the brush paints on and the shower washes off. It keeps count of the painted pixels;
// `ColoringRawImage` writes them.
class Mask final : public Subscribed<EntityBehaviourRiserEventOnStart>,
                   public IBadOnFace,
                   public IMask,
                   public IBadOnFaceCalledFightSecondTime,
                   public IBadOnFaceIgnoredBrushMask {
 public:
  // Shows an invisible copy of the picture, to be painted.
  void SetSprite(const std::shared_ptr<Sprite>& newSprite, float pixelsPerUnit);

  Vec2 Position() const override { return Vec2(node().Position()); }
  bool InArea(Vec2 cursorPos) const override { return capsuleCollider2D->OverlapPoint(cursorPos); }
  void OnStruck() override {}

  Ref<IMask> mask() override { return this; }
  Vec2i TextureSize() const override { return _textureSize; }
  bool isMaskActive() const override { return _countActivePixels > 0; }
  bool isAlreadyDestroy() const override { return _isAlreadyDestroy; }
  const std::vector<bool>& PixelsMaskOnFace() const override { return _pixelsMaskOnFace; }
  const std::vector<float>& DefaultAlphaChanel() const override { return _defaultAlphaChanel; }
  void MarkPixel(int i, int j) override;
  void UnmarkPixel(int i, int j) override;
  bool IsPosBehindMask(Vec2 pos) const override;
  // Washes off the last specks, so that nobody has to hunt for them.
  void OnShowerOff() override;
  // Column 0 and row 0 are outside.
  bool IsInBounds(int i, int j) const override {
    return i > 0 && j > 0 && i < _textureSize.x && j < _textureSize.y;
  }

  void DeclareFields(Fields& fields) override;

 private:
  void RiseEvent() override;
  void OnDestroy() override;
  void DisableAllPixels();
  void EndWash();
  void OnAllPixelsRemove();
  void OnPixelsRemove();
  std::size_t IndexOf(int i, int j) const { return i + j * _textureSize.x; }

  Ref<SpriteRenderer> spriteRenderer;
  Ref<CapsuleCollider2D> capsuleCollider2D;

  Vec2i _textureSize;
  std::vector<bool> _pixelsMaskOnFace;
  std::vector<float> _defaultAlphaChanel;
  bool _isListed = false;
  bool _isAlreadyDestroy = false;
  int _countActivePixels = 0;
  // More than this many painted pixels make a wash a success.
  int _halfPixelsCount = 0;
  bool _isHalfPixels = false;
};

// The pixel of an upright, unscaled picture at a point of the world.
Vec2i PixelAt(const SpriteRenderer& renderer, Vec2 pos);

}  // namespace ribbon
