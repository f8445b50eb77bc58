/*
 * Stores the doll list, removes the dolls whose release is still ahead, and tells the game manager
 * the remaining names if it is listening.
 */
#include "content/documents/doll_list_loader.h"

#include "core/bus/raise_if_heard.h"
#include "core/events/mainmenu_events.h"
#include "core/platform/market_settings.h"

namespace ribbon {

void DollListLoader::OnDocument(DollsResources document) {
  _dollsResources = std::move(document);
  RemoveNotReleasedDoll();
  std::vector<std::string> names;
  for (const DollResources& doll : _dollsResources.dolls) names.push_back(doll.dollName);
  RaiseIfHeard<IGManager>([&](IGManager& manager) { manager.OnDollNamesDownload(names); });
}

void DollListLoader::RemoveNotReleasedDoll() {
  // Only a date later than now removes a doll, so one released at this very moment stays.
  std::erase_if(_dollsResources.dolls, [](const DollResources& doll) {
    // A date that cannot be read counts as the earliest.
    return DateTime::Parse(doll.releaseDate).value_or(DateTime()) >
           MarketSettings::Platform().GetDataTimeNow();
  });
}

}  // namespace ribbon
