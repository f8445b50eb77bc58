#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/layout/scale_and_pos_on_start_setter.h"
#include "dressup/reacting_figure.h"
#include "dressup/wardrobe/slots_parser.h"
#include "engine/input/colliders.h"

namespace ribbon {

// What a doll's template says about her wardrobe and her surroundings.
struct DollDressUpDependencies {
  std::string backGroundName;
  std::string particleSystemForBackgroundName;
  // The backgrounds that the photo screen offers.
  std::vector<std::string> backGrounds;
  // The thumbnails.
  std::shared_ptr<SpriteAtlas> preview;
  std::shared_ptr<CategoryForPlayAnimation> categoryForPlayAnimation;
  std::shared_ptr<ColorsForItems> colorsForItems;
  std::shared_ptr<СonflictingCategoryList> conflictingList;
  std::shared_ptr<DollItemCategories> dollItemCategories;
  std::shared_ptr<UnderwearTakeOffCategories> takeOffCategories;

  // Throws when the template has left one out.
  void CheckComplete() const;
  void DeclareFields(Fields& fields);
};

// The doll that is dressed. Her node also has her `SkeletonAnimation` and a `BoxCollider2D`.
class DollDressUp : public Subscribed<Doll>, public IDollDressedUp, public IEntityDependedOnResolution {
 public:
  static constexpr char BraName[] = "bra";
  static constexpr char UnderPantsName[] = "underpants";
  static constexpr char IdleAnim[] = "idle";
  static constexpr char HappyAnim[] = "happy";
  static constexpr char HappyUpAnim[] = "happy_up";
  static constexpr char ScreenShotAnim[] = "photo";
  static constexpr char Touch[] = "touch";

  DollDressUpDependencies dependencies;

  // Reads her wardrobe from her skeleton and hands the catalogue to the items controller.
  void SetActiveItems();
  void SetDefaultAnimationForDoll() { _figure.value().Idle(); }
  // A tap on her.
  void OnClick();

  void ChangeItems(std::shared_ptr<SkeletonSlotData> item, Category category,
                   const std::vector<Category>& categoriesToClear) override;
  void RemoveClothing(const std::vector<std::string>& slotNames, Category category) override;
  Ref<DollDressUp> GetThisDoll() override { return this; }
  std::shared_ptr<SkeletonSlotData> GetActiveItem(Category category) const override;
  void OnMakeScreenShot() override { _figure.value().Loop(ScreenShotAnim); }
  void OnZoomDoll() override { SetTapArea(_zoomedSize, _zoomedOffset); }
  void OnZoomOutDoll() override { SetTapArea(_defaultSize, _defaultOffset); }

  void GetRequiredPosSettings() override;
  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;
  void RemoveConflictingItems(const std::vector<Category>& categories);
  void OnDressUpNewItem(const std::shared_ptr<SkeletonSlotData>& item, Category category);
  void UnderwearCheck();
  void ChoseAndPlayAnimation(Category category);
  void ShowSlot(const std::string& name);
  void HideSlot(const std::string& name);
  void SetTapArea(Vec2 size, Vec2 offset);

  bool isHaveUnderPants = false;
  bool isHaveBra = false;
  bool isHaveTouchAnimation = false;
  // She shows her joy at the first put-on, and then at every so many.
  int countDressUpForPlayAnim = 3;

  Ref<SkeletonAnimation> _skeletonAnimation;
  Ref<BoxCollider2D> _collider2D;
  std::optional<ReactingFigure> _figure;
  WornItems _activeItems;
  int _currCountDressUp = 0;
  Vec2 _defaultSize, _defaultOffset;
  Vec2 _zoomedSize, _zoomedOffset;
};

}  // namespace ribbon
