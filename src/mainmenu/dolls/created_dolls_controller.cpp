/*
 * Tracks the main doll and keeps the row endless by moving entries from one end to the other. A
 * scroll reports the new main doll here, which updates depth and title and may wrap the row; a
 * search for a doll several places away wraps it on its way when it runs past an end. After each
 * wrap the local ids are renumbered from 0, so that an id is again a place in the row.
 */
#include "mainmenu/dolls/created_dolls_controller.h"

#include <algorithm>

#include "core/bus/event_bus.h"
#include "core/collections/slicer_linked_list.h"
#include "mainmenu/carousel/sides.h"
#include "mainmenu/dolls/depth.h"
#include "mainmenu/dolls/doll_in_main_menu.h"

namespace ribbon {

void CreatedDollsController::OnMainDollIndexChanged(Ref<IDollInMainMenu> doll, SidesEnum side) {
  if (doll == _mainDollInMainMenu) return;
  if (_mainDollInMainMenu) SetInFront(_mainDollInMainMenu->Transform(), false);
  SetInFront(doll->Transform(), true);
  _mainDollInMainMenu = doll;
  EventBus::Send(&IDollNameTitle::OnMainDollSwap, doll->CurrentName());
  // NeedsWrap reads the new main doll's place, so she must be stored first.
  if (NeedsWrap(side)) SwapDollsInLinkedList(side);
}

// In a row of six with the main doll at place 2, a step to the left makes place 1 the main one; 1
// is not 4, so the last doll moves to the front and the main one is at 2 again. A step to the
// right gives place 3, and the first doll moves to the end, with the same result.
bool CreatedDollsController::NeedsWrap(SidesEnum side) const {
  const int place = _mainDollInMainMenu->LocalId();
  switch (side) {
    case SidesEnum::LeftSide: return place != std::ssize(_createdDollsList->DollsLinkedList()) - 2;
    case SidesEnum::RightSide: return place != 1 && place != 2;
    default: return false;
  }
}

// The doll at the far end jumps to the end on this side.
void CreatedDollsController::SwapDollsInLinkedList(SidesEnum side) {
  std::list<Ref<IDollInMainMenu>>& row = _createdDollsList->DollsLinkedList();
  const bool isLeft = side == SidesEnum::LeftSide;
  const auto first = row.begin(), last = std::prev(row.end());
  // The end doll that the moved one will stand beside. Splicing keeps list iterators valid, so the
  // anchor can still be used afterwards.
  const auto anchor = isLeft ? first : last;
  row.splice(isLeft ? first : row.end(), row, isLeft ? last : first);
  for (int place = 0; const Ref<IDollInMainMenu>& doll : row) doll->SetLocalId(place++);
  EventBus::Send(&IPositionSwapperX::RecalculatePos,
                 SlicerLinkedList::GetPartLinkedList(row, anchor, side, 1), side,
                 Ref<ITransformable>(*anchor));
}

Ref<IDollInMainMenu> CreatedDollsController::FindNewMainDoll(int shift) {
  Ref<IDollInMainMenu> doll = _mainDollInMainMenu;
  if (!doll) throw NullReferenceError("there is no main doll");
  // A shift of 2 takes two neighbours in turn, and 0 returns the main doll herself.
  for (int step = 0; step < std::abs(shift); ++step) doll = NeighbourOf(doll, ArrivingSide(shift));
  return doll;
}

Ref<IDollInMainMenu> CreatedDollsController::NeighbourOf(const Ref<IDollInMainMenu>& doll, SidesEnum side) {
  const std::list<Ref<IDollInMainMenu>>& row = _createdDollsList->DollsLinkedList();
  const auto beyond = SlicerLinkedList::GetPartLinkedList(row, std::ranges::find(row, doll), side, 1);
  if (!beyond.empty()) return beyond.front();
  // Copied before the wrap, which changes what front and back are. A short row is not wrapped, nor
  // is the main doll ever moved; the far end is then returned where it stands.
  const Ref<IDollInMainMenu> farEnd = side == SidesEnum::LeftSide ? row.back() : row.front();
  if (row.size() >= kShortestEndlessRow && farEnd != _mainDollInMainMenu) SwapDollsInLinkedList(side);
  return farEnd;
}

bool CreatedDollsController::IsMainDoll(Ref<IDollInMainMenu> doll) {
  // A placeholder in the middle fails the cast, so it is never picked and the call goes on to the
  // move request.
  if (const auto realDoll = doll.As<DollInMainMenu>(); realDoll && doll == _mainDollInMainMenu) {
    OnPickDoll(realDoll);
    return true;
  }
  const bool isOnRight = _mainDollInMainMenu->LocalId() < doll->LocalId();
  EventBus::Send(&IMoveCoroutineController::StartMoveCoroutine, Ref<ITransformable>(doll),
                 isOnRight ? SidesEnum::RightSide : SidesEnum::LeftSide);
  return false;
}

void CreatedDollsController::OnPickDoll(Ref<DollInMainMenu> doll) {
  EventBus::Send(&IGManager::OnChoseDoll, doll);
}

void CreatedDollsController::OnDollDownload(Ref<IDollInMainMenu> newDoll) {
  std::list<Ref<IDollInMainMenu>>& row = _createdDollsList->DollsLinkedList();
  const auto entry = std::ranges::find_if(
      row, [&](const auto& doll) { return doll->uniqueName() == newDoll->uniqueName(); });
  if (entry == row.end()) throw ArgumentError(newDoll->uniqueName() + " is not on the carousel");
  // The side None updates depth and title without wrapping the row.
  if (std::exchange(*entry, newDoll) == _mainDollInMainMenu) OnMainDollIndexChanged(newDoll, SidesEnum::None);
}

}  // namespace ribbon
