#pragma once

#include "core/events/skincare_events.h"

namespace ribbon {

// The blemishes on the face, by kind. A kind that never appeared counts as an empty list.
class SomethingBadOnFaceList final : public ISomethingBadOnFaceList {
 public:
  bool IsAllBadOnFaceDestroyedOnThisScreen() override;
  void AddSomethingBad(Ref<IBadOnFace> bad) override;
  void AddSomethingBadType(std::type_index kind) override { _activeBadOnFace.try_emplace(kind); }
  void RemoveSomethingBad(Ref<IBadOnFace> bad, bool isOnDestroy) override;
  void SetAgainst(std::type_index kind) override;

 private:
  // Keys are never removed: the hit finder points at these lists.
  ListsByKind<IBadOnFace> _activeBadOnFace;
};

}  // namespace ribbon
