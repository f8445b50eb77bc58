/*
 * Keeps the carousel's entries twice, as a vector in order of creation and as a linked list in
 * order of place, and trades a placeholder for the real doll once she is loaded. Additions and
 * replacements touch both containers, so that a search by name and a walk along the row find the
 * same objects.
 */
#include "mainmenu/dolls/crated_dolls_list.h"

#include <algorithm>

#include "content/download_manager.h"
#include "core/bus/event_bus.h"
#include "core/events/content_events.h"
#include "core/events/localization_events.h"
#include "engine/base/log.h"
#include "mainmenu/dolls/depth.h"
#include "mainmenu/dolls/doll_in_main_menu.h"
#include "mainmenu/dolls/loaded_doll.h"

namespace ribbon {

Ref<IDollInMainMenu> CratedDollsList::Find(const std::string& uniqueName) const {
  const auto entry = std::find_if(_dollsInMainMenu.rbegin(), _dollsInMainMenu.rend(),
                                  [&](const auto& doll) { return doll->uniqueName() == uniqueName; });
  return entry == _dollsInMainMenu.rend() ? nullptr : *entry;
}

void CratedDollsList::AddCreatedDollElement(Ref<IDollInMainMenu> doll) {
  // The running index equals her place at the right end: after six entries with ids 0 to 5 the
  // next gets 6. Wrapping the row renumbers it from 0, so this still holds.
  doll->SetLocalId(_index);
  if (_index++ == 0) _createdDollsController->SetMainDoll(doll);
  _dollsInMainMenu.push_back(doll);
  _dollsLinkedList.push_back(doll);
}

Task<> CratedDollsList::SwapFromLoadToDoll(std::string uniqueName, Ref<IDollScaleSwapper> scaleSwapper) {
  Log("SwapFromLoadToDoll");
  const Ref<IDollInMainMenu> entry = Find(uniqueName);
  if (!entry) co_return;
  const Ref<LoadedDoll> placeholder = entry.As<LoadedDoll>();
  if (!placeholder) throw ArgumentError(uniqueName + " is on the carousel already");

  // If loading throws, the placeholder keeps its entry in both containers, because nothing has
  // been replaced yet.
  const Ref<IDollInMainMenu> doll =
      co_await DownloadManager::DollLdr()->GetDollMainMenu(uniqueName, &placeholder->node());
  doll->SetUniqueName(uniqueName);
  // Read after the wait, since the row may have been wrapped and renumbered meanwhile.
  doll->SetLocalId(placeholder->LocalId());
  doll->EnableDisableAnim();
  Replace(entry, doll);

  // The placeholder's node stays as her parent, and must add nothing to her own size and depth.
  scaleSwapper->OnMoveDoll(doll, false);
  placeholder->node().SetLocalScale(1);
  SetInFront(placeholder->node(), false);
  placeholder->Destroy();
  Log("заменена");
}

void CratedDollsList::Replace(Ref<IDollInMainMenu> placeholder, Ref<IDollInMainMenu> doll) {
  std::ranges::replace(_dollsInMainMenu, placeholder, doll);
  std::ranges::replace(_dollsLinkedList, placeholder, doll);
  // Only a main doll also needs the depth and the title passed on.
  if (_createdDollsController->MainDoll() != placeholder) return;
  _createdDollsController->SetMainDoll(doll);
  SetInFront(doll->Transform(), true);
  // The name is requested before the title is sent, because a new doll's CurrentName is empty
  // until a localized name has been set.
  EventBus::Send(&ILocalizationManager::SetNameToDoll, doll);
  EventBus::Send(&IDollNameTitle::OnMainDollSwap, doll->CurrentName());
}

}  // namespace ribbon
