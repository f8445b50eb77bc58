/*
 * Puts blemishes on the doll's face, one kind to a creator. After a frame's wait, `Place` first
 * looks up its kind's areas or points, then creates entities at those nodes, and last sends the
 * event that names the type of place used. Acne and one piece of dirt land at random inside a box;
 * the rest go to fixed points.
 */
#include "skincare/blemishes/creators.h"

#include <algorithm>

#include "core/entities/entity_creator.h"
#include "engine/base/random.h"
#include "engine/tasks/waits.h"
#include "skincare/blemishes/bad_circle.h"
#include "skincare/blemishes/eyebrow_hair.h"
#include "skincare/blemishes/mask.h"
#include "skincare/blemishes/spawn_places.h"

namespace ribbon {

namespace {

// A crowded box may have no free spot, so the search gives up after this many tries and uses the
// last one.
constexpr int kPlacingAttempts = 10;

// The upper end of the integer `Random::Range` is left out, so three areas give index 0, 1 or 2.
BoxCollider2D& RandomBox(const std::vector<Ref<ISomethingBadOnFaceArea>>& areas) {
  return *areas.at(Random::Range(0, static_cast<int>(areas.size())))->BoxCollider2D();
}

}  // namespace

Vec2 SomethingBadOnFaceCreator::RandomizePosInBoxColider2D(const BoxCollider2D& box) {
  const Rect bounds = box.Bounds();
  return {Random::Range(bounds.min.x, bounds.max.x), Random::Range(bounds.min.y, bounds.max.y)};
}

Task<> SomethingBadOnFaceCreator::PlaceNextFrame() {
  co_await NextFrame();
  co_await Place();
}

Task<> AcneCreator::Place() {
  _data.SetColidersList();
  std::vector<Ref<Acne>> placed;
  // The added 1 lets the maximum itself come up: limits of 2 and 4 call `Range(2, 5)`, which gives
  // 2, 3 or 4.
  for (int left = Random::Range(_data.minCountOfAcne, _data.maxCountOfAcne + 1); left > 0; --left) {
    const BoxCollider2D& box = RandomBox(_data.Coliders);
    const Ref<Acne> acne = EntityCreator::CreateEntity(_data.acne, &box.node());
    acne->node().SetPosition(Vec3(FindFreePos(box, placed), 0));
    placed.push_back(acne);
    // It has its hit box once it has started.
    co_await NextFrame();
  }
  EventBus::Send(&IBadAreasAndPointsList::OnCreateInAreaBadOnFace, typeid(AcneArea));
}

Vec2 AcneCreator::FindFreePos(const BoxCollider2D& box, const std::vector<Ref<Acne>>& placed) {
  Vec2 pos;
  for (int attempt = 0; attempt < kPlacingAttempts; ++attempt) {
    pos = RandomizePosInBoxColider2D(box);
    // Only the new position is tested against the earlier acne, so two may still overlap at their
    // edges.
    if (std::ranges::none_of(placed, [&](const Ref<Acne>& acne) { return acne->InArea(pos); })) return pos;
  }
  LogError("Exceeded maximum attempts to find position");
  return pos;
}

Task<> DirtCreator::Place() {
  _data.SetColidersAndPointsList();
  const SidesEnum side = Random::Range(0, 2) == 1 ? SidesEnum::LeftSide : SidesEnum::RightSide;
  const Ref<Dirt> down =
      EntityCreator::CreateEntity(_data.dirtDown, &FirstOnSide(_data.Points, side)->Transform());
  down->node().SetRotation({0, side == SidesEnum::LeftSide ? 180 : 0, 0});

  const BoxCollider2D& box = RandomBox(_data.Coliders);
  const Ref<Dirt> up = EntityCreator::CreateEntity(_data.dirtUp, &box.node());
  up->node().SetPosition(Vec3(RandomizePosInBoxColider2D(box), 0));

  // Both pieces were created in the same frame, so one wait lets both start before they are
  // announced.
  co_await NextFrame();
  EventBus::Send(&IBadAreasAndPointsList::OnCreateInAreaBadOnFace, typeid(DirtArea));
  EventBus::Send(&IBadAreasAndPointsList::OnCreateInPointWithSideBadOnFace, typeid(DirtPoint));
}

Task<> EyebrowHairsCreator::Place() {
  _data.SetPointsList();
  for (const auto& point : _data.Points) {
    // A point with any side but left, `None` included, gets the right hairs.
    const bool isLeft = point->Side() == SidesEnum::LeftSide;
    EntityCreator::CreateEntity(isLeft ? _data.LeftHairs : _data.RightHairs, &point->Transform());
  }
  EventBus::Send(&IBadAreasAndPointsList::OnCreateInPointWithSideBadOnFace, typeid(EyebrowHairsPoint));
  co_return;
}

Task<> BadCircleCreator::Place() {
  _data.SetPoint();
  const Ref<BadCircle> circle = EntityCreator::CreateEntity(_data.badCircle, &_data.Point->Transform());
  if (_data.BadCircleSprite) circle->SetCustomBadCircle(_data.BadCircleSprite);
  EventBus::Send(&IBadAreasAndPointsList::OnCreateInPointBadOnFace, typeid(BadCirclePoint));
  co_return;
}

Task<> MaskCreator::Place() {
  _data.SetPoint();
  // `Mask::SetSprite` throws on a null picture, and then the event below is not sent.
  EntityCreator::CreateEntity(_data.mask, &_data.Point->Transform())
      ->SetSprite(_newMaskSprite, pixelsPerUnit);
  EventBus::Send(&IBadAreasAndPointsList::OnCreateInPointBadOnFace, typeid(MaskPoint));
  co_return;
}

}  // namespace ribbon
