#pragma once

#include <vector>

#include "core/events/navigation_events.h"
#include "engine/scene/template.h"
#include "navigation/windows/pop_up.h"

namespace ribbon {

// An entry of the list of windows: a template, made into a window at its first call, or a window of the
// scene.
struct PopUpWithName {
  PopUpName popUpName = PopUpName::PrivacyPolicyPopUp;
  Prefab<PopUp> source;
  Ref<PopUp> popUp;

  void DeclareFields(Fields& fields);
};

// Shows windows by name, on whichever screen the player is.
class PopUpManager final : public Subscribed<>, public IPopUpManager {
 public:
  void OnCallPopUp(PopUpName popUpName) override;
  void OnClosePopUp(Ref<PopUp> popUp) override;
  // Runs the window's own close, also for one that has never been shown.
  void OnClosePopUp(PopUpName popUpName) override;

  void OnMoveNewScene(SceneNames sceneName) override;
  // On the way home: the windows that show something of the doll that is left would greet the next one.
  void CloseDollPopUps();
  Ref<PopUpHolder> CurrentPopUpHolder() const override { return _currentPopUpHolder; }

  // In this run. The saved acceptance is `GameDataManager`'s.
  bool IsAcceptedPrivacyPolicy() const override { return _isAcceptedPrivacyPolicy; }
  void SetIsAcceptedPrivacyPolicy(bool isAccepted) override { _isAcceptedPrivacyPolicy = isAccepted; }
  // Shows the privacy window unless it has ever been accepted, and waits for the player.
  Task<> CheckPrivacyPolicy();

  // For a plain `Button`: presses `btnSettings` and opens the settings.
  void ShowSettings() { PressSettingsButton().Forget(); }

  void DeclareFields(Fields& fields) override;

 private:
  PopUpWithName* Find(PopUpName popUpName);
  // The entry's window, made under the holder of the screen shown if it does not exist yet.
  Ref<PopUp> Made(PopUpWithName& entry);
  Node& HolderNode();
  void SetParentForPopUp(Node& window, bool isNew);
  Task<> PressSettingsButton();

  std::vector<PopUpWithName> popUps;
  std::vector<Ref<PopUpHolder>> popUpHolders;
  Ref<Node> btnSettings;
  Ref<PopUpHolder> _currentPopUpHolder;
  bool _isAcceptedPrivacyPolicy = false;
};

}  // namespace ribbon
