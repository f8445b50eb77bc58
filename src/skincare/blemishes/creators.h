/*
 * Declares the creators that put blemishes on a face, all driven by one path:
 * `CreateSomethingBadOnFace` starts `PlaceNextFrame`, which waits a frame and then awaits the
 * kind's own `Place`. Each creator owns the data moved into its constructor; `Place` fills in the
 * areas or points, so they may be empty until then.
 */
#pragma once

#include "engine/input/colliders.h"
#include "skincare/blemishes/creator_data.h"

namespace ribbon {

struct ISomethingBadOnFaceCreator : virtual Object {
  // Places its blemishes from the next frame on, when the face's areas and points have registered. Destroying
  // the creator ends that.
  virtual void CreateSomethingBadOnFace() = 0;
};

class SomethingBadOnFaceCreator : public ISomethingBadOnFaceCreator {
 public:
  // The task runs detached: the caller neither waits for it nor learns when placing has ended.
  void CreateSomethingBadOnFace() final { PlaceNextFrame().Forget(); }

 protected:
  static Vec2 RandomizePosInBoxColider2D(const BoxCollider2D& box);

 private:
  Task<> PlaceNextFrame();
  virtual Task<> Place() = 0;
};

class AcneCreator final : public SomethingBadOnFaceCreator {
 public:
  explicit AcneCreator(AcneCreatorData data) : _data(std::move(data)) {}

 private:
  Task<> Place() override;
  // `placed` holds the acne made so far in this run; a position inside one of them is rejected.
  static Vec2 FindFreePos(const BoxCollider2D& box, const std::vector<Ref<Acne>>& placed);

  AcneCreatorData _data;
};

class DirtCreator final : public SomethingBadOnFaceCreator {
 public:
  explicit DirtCreator(DirtCreatorData data) : _data(std::move(data)) {}

 private:
  Task<> Place() override;

  DirtCreatorData _data;
};

class EyebrowHairsCreator final : public SomethingBadOnFaceCreator {
 public:
  explicit EyebrowHairsCreator(EyebrowHairsCreatorData data) : _data(std::move(data)) {}

 private:
  Task<> Place() override;

  EyebrowHairsCreatorData _data;
};

class BadCircleCreator final : public SomethingBadOnFaceCreator {
 public:
  explicit BadCircleCreator(BadCircleCreatorData data) : _data(std::move(data)) {}

 private:
  Task<> Place() override;

  BadCircleCreatorData _data;
};

class MaskCreator final : public SomethingBadOnFaceCreator {
 public:
  MaskCreator(MaskCreatorData data, std::shared_ptr<Sprite> newMaskSprite, float pixelsPerUnits)
      : _data(std::move(data)), _newMaskSprite(std::move(newMaskSprite)), pixelsPerUnit(pixelsPerUnits) {}

 private:
  Task<> Place() override;

  MaskCreatorData _data;
  // Handed to the new mask, which paints on a copy of it.
  std::shared_ptr<Sprite> _newMaskSprite;
  float pixelsPerUnit;
};

}  // namespace ribbon
