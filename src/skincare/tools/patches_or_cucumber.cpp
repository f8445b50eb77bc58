/*
 * Places healing items where a drag ends and heals once two are down. OnEndDrag clears
 * _draggingNow and starts PutDown, which waits a frame; in between, the hit finder may call
 * FightAgainst, which places an item and sets _onPos. PutDown then reads that flag to choose
 * between hiding the tool at home and flying it back. The second item starts Heal, which empties
 * _placed when it ends.
 */
#include "skincare/tools/patches_or_cucumber.h"

#include "core/bus/raise_if_heard.h"
#include "core/entities/entity_creator.h"
#include "engine/base/scope_exit.h"
#include "engine/scene/scene_fields.h"
#include "skincare/blemishes/bad_circle.h"

namespace ribbon {

PatchesOrCucumberOnTable::PatchesOrCucumberOnTable() : FaceCareToolOnTable(typeid(BadCircle)) {}

bool PatchesOrCucumberOnTable::IsBadOnFaceDestroyed(const std::vector<Ref<IBadOnFace>>&) const {
  // Stays false when nothing answers, so dark circles that cannot be asked do not count as healed.
  bool isHealed = false;
  RaiseIfHeard<IBadCircle>([&](IBadCircle& circle) { isHealed = !circle.IsActiveNow(); });
  return isHealed;
}

void PatchesOrCucumberActive::OnBeginDrag() {
  ToolActiveAppearingOnDrag::OnBeginDrag();
  _draggingNow = true;
}

// The base class is not called here, since whether the tool flies back is known only after
// PutDown's wait.
void PatchesOrCucumberActive::OnEndDrag(ToolsMoverData data, Ref<FaceCareToolOnTable> toolOnTable) {
  _draggingNow = false;
  PutDown(data, toolOnTable).Forget();
}

void PatchesOrCucumberActive::FightAgainst(Vec2) {
  // The other tool's healing can free the eyes while this one's pair still lies on them.
  if (_draggingNow || _placed.size() >= 2) return;
  _onPos = true;
  const Ref<HealingBadCircle> item = EntityCreator::CreateEntity(healingBadCircle);
  item->node().SetPosition(node().Position());
  item->spriteRenderer->SetSprite(spriteRenderer->GetSprite());
  // The order matters: PrepareItem sets up what FindParent reads, and the item joins _placed last,
  // so PlacedCount still counts just the earlier ones.
  PrepareItem(*item);
  item->FindParent();
  _placed.push_back(item);
  if (_placed.size() == 2) Heal().Forget();
}

void PatchesOrCucumberActive::DeclareFields(Fields& fields) {
  ToolActiveAppearingOnDrag::DeclareFields(fields);
  fields("healingBadCircle", healingBadCircle);
  fields("timeHealing", timeHealing);
}

Task<> PatchesOrCucumberActive::PutDown(ToolsMoverData data, Ref<FaceCareToolOnTable> toolOnTable) {
  // The hit finder tests the drag's end right after this call.
  co_await NextFrame();
  // Reading the flag also clears it, so one drag's item is not credited to the next, even if the
  // tool has been picked up again during the wait.
  const bool hasPlacedItem = std::exchange(_onPos, false);
  if (hasPlacedItem || !_draggingNow) OnPutDown(hasPlacedItem);
  if (_draggingNow) co_return;
  if (!hasPlacedItem) co_return ToolActiveAppearingOnDrag::OnEndDrag(data, toolOnTable);
  // With an item placed there is no flight back, so the drag flag, the hiding and the return home
  // are handled here.
  _isDraggedNow = false;
  spriteRenderer->SetEnabled(false);
  node().SetPosition(toolOnTable->PointToReturn()->Position());
}

Task<> PatchesOrCucumberActive::Heal() {
  // Until the pair is cleared, the tool places nothing more.
  const auto cleared = OnScopeExit(*this, [this] { _placed.clear(); });
  for (const Ref<HealingBadCircle>& item : _placed) {
    EventBus::Send(&IBadCircle::SlowDestroy, timeHealing);
    item->HealAndFallAway(timeHealing);
  }
  co_await Delay(timeHealing);
  // The guard clears the pair after this call, so PlacedCount is still 2 inside OnHealed.
  OnHealed();
}

}  // namespace ribbon
