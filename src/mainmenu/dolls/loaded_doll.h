#pragma once

#include "engine/tween/tween.h"
#include "mainmenu/dolls/carousel_doll.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace ribbon {

// Keeps a place on the carousel for a doll that is still being downloaded.
//
// Fields: spriteRenderer (the spinner), boxCollider2D; each on a child that `Destroy` takes away.
class LoadedDoll : public CarouselDoll {
 public:
  std::string CurrentName() const override { return "-"; }
  void SetLocalizationName(SystemLanguage) override {}
  void EnableDisableAnim() override;

  void StartRotate();
  void StopRotateAndHide();
  // Leaves a bare node behind, which holds the doll.
  void Destroy();

  void DeclareFields(Fields& fields) override;

 private:
  Ref<SpriteRenderer> spriteRenderer;
  Ref<BoxCollider2D> boxCollider2D;
  bool _activeNow = false;
  Tween _tween;
};

}  // namespace ribbon
