#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/layout/scale_and_pos_on_start_setter.h"
#include "dressup/reacting_figure.h"

namespace ribbon {

// What a pet's bundle holds beside her template, which bears her name: all of it is taken in play.
struct PetBundle {
  static constexpr char Colors[] = "PetColor";

  static std::string Preview(std::string_view petName) { return std::string(petName) + "_preview"; }
  // For when she is a week's prize.
  static std::string UiTemplate(std::string_view petName) { return std::string(petName) + "_ui"; }
};

// The data asset "PetColor": a pet's preset colours, zone 1 first.
struct PetsColors {
  std::vector<Color> colors;

  void DeclareFields(Fields& fields);
};

// What a pet does wherever she is shown.
class PetFigure : public EntityBehaviour {
 public:
  static constexpr char IdleAnim[] = "idle1";
  static constexpr char Touch[] = "touch";
  static constexpr char HappyAnim[] = "happy";

  // A tap on her.
  void OnClick();
  void DeclareFields(Fields& fields) override;

 protected:
  void BringToLife(Ref<SkeletonRenderer> skeleton) { _figure.emplace(std::move(skeleton), IdleAnim).Idle(); }

  std::optional<ReactingFigure> _figure;

 private:
  bool isHaveTouchAnimation = false;
};

// The pet beside the doll.
class Pet final : public PetFigure {
 public:
  int Id = 0;
  Ref<SkeletonAnimation> skeletonAnimation;

  void PlayHappyAnim() { _figure.value().React(HappyAnim); }
  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override { BringToLife(skeletonAnimation); }
};

// A prize pet in a window.
class PetInUI final : public PetFigure {
 public:
  Ref<SkeletonGraphic> skeletonGraphic;

  // Gives her her preset colours, and her node the rectangle that she takes up.
  void GetDataFromSpine();
  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override;

  std::shared_ptr<PetsColors> colors;
};

// Where the pet stands on the dress-up screen.
class PetParent final : public Component, public IEntityDependedOnResolution {
 public:
  void GetRequiredPosSettings() override;

 private:
  void Start() override { GetRequiredPosSettings(); }
};

}  // namespace ribbon
