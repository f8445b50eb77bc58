#include "navigation/windows/pop_up_manager.h"

#include <algorithm>
#include <array>

#include "core/events/audio_events.h"
#include "core/saved/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/scene/scene_fields.h"
#include "engine/tasks/waits.h"
#include "engine/ui/canvas.h"
#include "navigation/screens/scene.h"
#include "navigation/windows/pop_up_holder.h"
#include "navigation/windows/press_animation.h"

namespace ribbon {
namespace {

// Her picture for the contest, and the prize that her pet page offers.
constexpr std::array kDollPopUps{PopUpName::ChooseDoll, PopUpName::ContestPrize};

}  // namespace

void PopUpWithName::DeclareFields(Fields& fields) {
  fields("popUpName", popUpName);
  fields("template", source);
  fields("popUp", popUp);
}

void PopUpManager::OnCallPopUp(PopUpName popUpName) {
  PopUpWithName* entry = Find(popUpName);
  if (!entry) throw ArgumentError("OnCallPopUp" + std::string(EnumName(popUpName)));

  const bool isNew = !entry->popUp;
  const Ref<PopUp> window = Made(*entry);
  window->node().SetActive(true);
  if (!isNew) SetParentForPopUp(window->node(), false);
  window->Show();
}

Ref<PopUp> PopUpManager::Made(PopUpWithName& entry) {
  if (!entry.popUp) {
    entry.popUp = entry.source.Instantiate(&HolderNode());
    SetParentForPopUp(entry.popUp->node(), true);
  }
  entry.popUp->popUpName = entry.popUpName;
  return entry.popUp;
}

void PopUpManager::SetParentForPopUp(Node& window, bool isNew) {
  Node& holder = HolderNode();
  if (window.Parent() != &holder) {
    window.SetParent(&holder, Keep::World);
  } else if (!isNew) {
    return;
  }
  if (const Ref<Canvas> canvas = window.GetComponent<Canvas>()) {
    canvas->SetCamera(EventBus::Query(&ISceneController::CurrScene)->camera);
  }
}

void PopUpManager::OnClosePopUp(Ref<PopUp> popUp) {
  if (!popUp->IsDestroyOnClose()) return;
  // It lives until the end of the frame, but a further call must make a new one.
  for (PopUpWithName& entry : popUps) {
    if (entry.popUp == popUp) entry.popUp = nullptr;
  }
}

void PopUpManager::OnClosePopUp(PopUpName popUpName) {
  PopUpWithName* entry = Find(popUpName);
  if (!entry) return;
  // A window that was never shown still closes in its own way, which may be more than hiding. It is made out
  // of sight for that, and is then as any other window that was closed.
  if (!entry->popUp) Made(*entry)->node().SetActive(false);
  entry->popUp->Close();
}

void PopUpManager::CloseDollPopUps() {
  for (const PopUpName popUpName : kDollPopUps) {
    // One that was never made showed nothing of her.
    const PopUpWithName* entry = Find(popUpName);
    if (entry && entry->popUp) RunLogged([&] { OnClosePopUp(popUpName); });
  }
}

void PopUpManager::OnMoveNewScene(SceneNames sceneName) {
  const auto holder = std::ranges::find(popUpHolders, sceneName, [](auto& each) { return each->sceneName; });
  _currentPopUpHolder = holder != popUpHolders.end() ? *holder : nullptr;
}

Task<> PopUpManager::CheckPrivacyPolicy() {
  if (GameDataManager::CheckPrivacyPolicy()) co_return;
  OnCallPopUp(PopUpName::PrivacyPolicyPopUp);
  co_await Until([this] { return _isAcceptedPrivacyPolicy; });
}

Task<> PopUpManager::PressSettingsButton() {
  co_await PressAnimation(*this, btnSettings, 0.1f, [this] {
    EventBus::Send(&IAudioManger::PlaySound, SoundName::button);
    OnCallPopUp(PopUpName::SettingsPopUp);
  });
}

PopUpWithName* PopUpManager::Find(PopUpName popUpName) {
  const auto entry = std::ranges::find(popUps, popUpName, &PopUpWithName::popUpName);
  return entry != popUps.end() ? &*entry : nullptr;
}

Node& PopUpManager::HolderNode() {
  // A switch is reported a frame late. A window called in between, such as the question of a home button
  // pressed as the arrow leads on, would be hidden with the screen left, while the player waits for it.
  const Ref<Scene> shown = EventBus::Query(&ISceneController::CurrScene);
  if (shown && (!_currentPopUpHolder || _currentPopUpHolder->sceneName != shown->sceneName)) {
    OnMoveNewScene(shown->sceneName);
  }
  if (!_currentPopUpHolder) _currentPopUpHolder = popUpHolders.at(0);
  return _currentPopUpHolder->node();
}

void PopUpManager::DeclareFields(Fields& fields) {
  fields("popUps", popUps);
  fields("popUpHolders", popUpHolders);
  fields("btnSettings", btnSettings);
  fields.Method("ShowSettings", [this] { ShowSettings(); });
}

}  // namespace ribbon
