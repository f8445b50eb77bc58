#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/events/skincare_events.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "skincare/blemishes/creator_data.h"
#include "skincare/tools/slot_on_table.h"

namespace ribbon {

// The names of pictures in a doll's own atlas.
enum class DollsSerializationNamesOnFace { eyes, eyes_closed };
enum class DollSerializationBadOnFace { mask_01, dark_circles };

// A feature of the face with two looks.
struct DifferentVariantSprite {
  std::shared_ptr<Sprite> mainVariant;
  std::shared_ptr<Sprite> secondVariant;
  Ref<SpriteRenderer> renderer;
  Ref<Node> pointForMainVariant;
  Ref<Node> pointForSecondVariant;

  void DeclareFields(Fields& fields);
};

// The close-up of the doll whose face is treated. The places where blemishes appear are her children.
class DollSkinningCare : public Subscribed<Doll>, public IDollSkinningCare {
 public:
  EyebrowHairsCreatorData eyebrowHairsCreatorData;
  // Her face and her tools.
  std::shared_ptr<SpriteAtlas> spriteAtlas;
  std::shared_ptr<Sprite> maskSprite;
  float pixelsPerUnit = 70;
  // One entry for each screen.
  std::vector<SerializableSlotsNames> slotsKeys;

  std::shared_ptr<Sprite> DarkCircles() const;
  // Throws when her template leaves out something that her screens take: the pictures of her face and her
  // tools, her mask with a density for it, the renderers of her face, and a set of tools for the first screen
  // at least, each a slot that this version of the game has.
  void CheckComplete() const;

  void OpenEyes() override;
  void ClosedEyes() override;
  void SetOnCucumberOnEyes(bool isOn) override { _onCucumberOnEyes = isOn; }
  void SetIsBrushMaskNear(bool isNear) override { _isBrushMaskNear = isNear; }
  void SetIsToolsInHand(bool isInHand) override { _isToolsInHand = isInHand; }
  void ShowBlush() override;
  // A voice, a burst of sparkles and a smile.
  void Shine() override { Smile().Forget(); }

  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override;
  Task<> FillInDefaultSprites();
  Task<> LoadShine();
  Task<> Smile();
  void OpenClosedEyes(bool isClosed);

  Ref<SpriteRenderer> mainDollRenderer;
  Ref<SpriteRenderer> blush;
  float timeToShow = 1;
  Ref<SpriteRenderer> brows;
  DifferentVariantSprite eyes;   // open, closed
  DifferentVariantSprite mouth;  // at rest, smiling
  Ref<Node> parentForShineParticle;

  bool _onCucumberOnEyes = false;
  bool _isBrushMaskNear = false;
  bool _isToolsInHand = false;
  Ref<ParticleSystem> _shine;
};

}  // namespace ribbon
