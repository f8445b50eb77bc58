#pragma once

#include "dressup/thumbnails/frame.h"
#include "dressup/thumbnails/palette_button.h"
#include "dressup/thumbnails/preview_behaviour.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/template.h"

namespace ribbon {

// One thumbnail. A tap puts its item on, and a second tap takes it off.
class PreviewFrame final : public Frame {
 public:
  Ref<ribbon::PreviewBehaviour> PreviewBehaviour;

  void OnClick() override;
  void OnClickWithoutSoundsAndCheck();
  // Only looks selected: nothing is chosen.
  void ToActiveState();
  void ToDefaultState();
  // A locked frame opens the contest's prize window instead.
  void SetContestLock(bool isLock);
  // An empty template removes the button.
  void SetPaletteButton(const Prefab<ribbon::PaletteButton>& button);

  void DeclareFields(Fields& fields) override;

 private:
  Ref<Node> parentForPaletteBtn;
  std::shared_ptr<Sprite> defaultSprite;
  std::shared_ptr<Sprite> activeSprite;
  Ref<SpriteRenderer> contestLock;

  Ref<ribbon::PaletteButton> PaletteButton;
  bool _isContest = false;
  bool _isActiveNow = false;
};

}  // namespace ribbon
