/*
 * Keeps the lists of active blemishes and announces progress. A removal may make the doll shine,
 * and then asks the slots list whether the current screen's work is done.
 */
#include "skincare/blemishes/something_bad_on_face_list.h"

#include "core/events/navigation_events.h"
#include "skincare/blemishes/bad_circle.h"
#include "skincare/blemishes/mask.h"

namespace ribbon {

// Not a pure check: a yes also tells the up buttons, which is why `RemoveSomethingBad` calls it
// and drops the result.
bool SomethingBadOnFaceList::IsAllBadOnFaceDestroyedOnThisScreen() {
  const bool isClean = EventBus::Query(&ICreatedSlotsList::CheckAgainstOnCurrentScreen, _activeBadOnFace);
  if (isClean) EventBus::Send(&IUpButtonsController::OnAllBadOnFaceDestroy);
  return isClean;
}

void SomethingBadOnFaceList::AddSomethingBad(Ref<IBadOnFace> bad) {
  _activeBadOnFace[KindOf(*bad)].push_back(bad);
}

void SomethingBadOnFaceList::RemoveSomethingBad(Ref<IBadOnFace> bad, bool isOnDestroy) {
  const auto list = _activeBadOnFace.find(KindOf(*bad));
  if (list == _activeBadOnFace.end()) throw ArgumentError("RemoveSomethingBad");
  // These two can be treated again and again, so they stay listed for as long as they exist.
  const bool staysListed = !isOnDestroy && (bad.As<BadCircle>() || bad.As<Mask>());
  if (!staysListed) std::erase(list->second, bad);
  // With two acne left, removing the first stays quiet; removing the second empties the list and
  // the doll shines.
  if (staysListed || list->second.empty()) EventBus::Send(&IDollSkinningCare::Shine);
  IsAllBadOnFaceDestroyedOnThisScreen();
}

void SomethingBadOnFaceList::SetAgainst(std::type_index kind) {
  // Creates an empty list if need be, so `at` below finds one.
  AddSomethingBadType(kind);
  EventBus::RaiseEvent<IFounderBadEntity>([&](IFounderBadEntity& finder) {
    finder.SetAgainstType(kind);
    finder.SetFoundedEntities(_activeBadOnFace.at(kind));
  });
}

}  // namespace ribbon
