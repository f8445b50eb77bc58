/*
 * Tests the cursor against the blemishes of the held tool's kind and reports hits on the bus. An
 * ordinary blemish is reported as the cursor enters it, and one with a repeat interface on each
 * drag call over it, unless mask paint covers the spot. The kind and list must be set before
 * `OnDrag`, which throws otherwise, and `OnEndDrag` drops the list.
 */
#include "skincare/blemishes/founder_bad_entity.h"

#include "core/bus/raise_if_heard.h"
#include "skincare/blemishes/mask.h"

namespace ribbon {

void FounderBadEntity::OnDrag(Vec2 posCursor) {
  RaiseIfHeard<IMask>([this](IMask& mask) { _mask = mask.mask(); });
  if (!_badOnFaceList || !_againstType) throw NullReferenceError("the held tool has no target");
  const Ref<IBadOnFace> touched = FindAt(posCursor);
  // Moving off stores null here, so coming back to the same blemish counts as new.
  const bool isNew = std::exchange(_lastAgainst, touched) != touched;
  const bool repeats = dynamic_cast<IBadOnFaceCalledFightSecondTime*>(touched.get()) ||
                       dynamic_cast<IBadOnFaceCalledFightOnEndDrag*>(touched.get());
  if (!touched || !(isNew || repeats) || IsBlockedByMask(posCursor)) return;
  // The current blemish is set first, because the tool may strike it as soon as it is told.
  EventBus::Send(&ICurrentSomethingBadOnFace::SetCurrentBadOnFace, touched);
  EventBus::Send(&ICurrentSelectedTool::OnMeetSomethingBad, touched);
}

void FounderBadEntity::OnEndDrag(Vec2 posCursor) {
  // A list holds one kind, so its first speaks for all.
  if (_badOnFaceList && !_badOnFaceList->empty() &&
      dynamic_cast<IBadOnFaceCalledFightOnEndDrag*>(_badOnFaceList->front().get())) {
    OnDrag(posCursor);
  }
  _badOnFaceList = nullptr;
}

Ref<IBadOnFace> FounderBadEntity::FindAt(Vec2 pos) const {
  for (const Ref<IBadOnFace>& bad : *_badOnFaceList) {
    if (bad && bad->InArea(pos)) return bad;
  }
  return nullptr;
}

bool FounderBadEntity::IsBlockedByMask(Vec2 pos) const {
  // The mask's own kind is exempt, or its paint would shield it from the tool meant for it.
  return _mask && _mask->isMaskActive() && *_againstType != typeid(Mask) && _mask->IsPosBehindMask(pos);
}

}  // namespace ribbon
