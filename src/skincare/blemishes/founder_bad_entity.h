/*
 * Keeps what a drag needs between calls: the kind and list to search, the blemish last under the
 * cursor and the face mask.
 */
#pragma once

#include <optional>

#include "core/events/skincare_events.h"

namespace ribbon {

// Finds the blemish under the held tool, and tells the tool.
class FounderBadEntity final : public IFounderBadEntity {
 public:
  FounderBadEntity() { Subscribe(); }

  void SetAgainstType(std::type_index kind) override { _againstType = kind; }
  void SetFoundedEntities(const std::vector<Ref<IBadOnFace>>& badOnFaceList) override {
    _badOnFaceList = &badOnFaceList;
  }
  void OnDrag(Vec2 posCursor) override;
  void OnEndDrag(Vec2 posCursor) override;

 private:
  Ref<IBadOnFace> FindAt(Vec2 pos) const;
  bool IsBlockedByMask(Vec2 pos) const;

  std::optional<std::type_index> _againstType;
  // Borrowed: it points at the caller's list, so blemishes added later are seen, and that list
  // must outlive its use here.
  const std::vector<Ref<IBadOnFace>>* _badOnFaceList = nullptr;
  Ref<IBadOnFace> _lastAgainst;
  Ref<IMask> _mask;
};

}  // namespace ribbon
