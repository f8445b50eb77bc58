#pragma once

#include "navigation/windows/action_button.h"
#include "navigation/windows/pop_up.h"

namespace ribbon {

class LoadingCircleRotationUI;
class PanelsController;
class SendDollAfterChooseDoll;
class UpPanelController;
class VotePanel;

// The contest window. It holds no state of its own: each show and each tab asks the contest controller.
class ContestPopUp final : public PopUp {
 public:
  bool IsDestroyOnClose() const override { return false; }
  void Show() override;
  void Close() override { node().SetActive(false); }

  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override;
  void ShowContestTab();
  Task<> ShowLeaderBoard();
  void ChooseDoll();

  Ref<PanelsController> panelsController;
  Ref<UpPanelController> upPanelController;
  Ref<ActionButton> mainPanelInfoButton;
  Ref<ActionButton> votePanelInfoButton;
  Ref<ActionButton> chooseDollButton;
  Ref<ActionButton> closeContestButton;
  Ref<VotePanel> _votePanel;
  Ref<LoadingCircleRotationUI> loadingCircleRotationUI;
  Ref<SendDollAfterChooseDoll> sendDollAfterChooseDoll;
  Routine _leaderBoardRequest;
};

}  // namespace ribbon
