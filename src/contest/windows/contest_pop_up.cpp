/*
 * Decides which panels the contest window shows. UpPanelController gets two callbacks, one for the
 * contest tab and one for the leader board, and both lead to PanelsController::ChangeState, with
 * either the contest's status or the leader board's own group as the key. The leader board may
 * have to wait for a download, so its routine is kept in a field and stopped when either callback
 * runs.
 */
#include "contest/windows/contest_pop_up.h"

#include "content/download_manager.h"
#include "contest/contest_controller_config.h"
#include "contest/windows/send_doll_after_choose_doll.h"
#include "contest/windows/up_panel_controller.h"
#include "contest/windows/vote_panel.h"
#include "core/events/mainmenu_events.h"
#include "core/events/navigation_events.h"
#include "core/ui/loading_circle_rotation_ui.h"
#include "engine/scene/scene_fields.h"
#include "services/ads/ads_controller.h"

namespace ribbon {

namespace {

using Status = ContestControllerConfig;

int CurrentStatus() { return EventBus::Query(&IContestController::ContestStatus); }

}  // namespace

void ContestPopUp::Show() {
  // Stands before the status check because it is done at every stage; what follows is for the vote
  // alone.
  upPanelController->OnFashionWeekendClick();
  if (CurrentStatus() != Status::kVoteStage) return;
  _votePanel->OnLoadContestData(true);
  AdsController::Instance()->OnOpenContest();
}

void ContestPopUp::DeclareFields(Fields& fields) {
  PopUp::DeclareFields(fields);
  fields("panelsController", panelsController);
  fields("upPanelController", upPanelController);
  fields("mainPanelInfoButton", mainPanelInfoButton);
  fields("votePanelInfoButton", votePanelInfoButton);
  fields("chooseDollButton", chooseDollButton);
  fields("closeContestButton", closeContestButton);
  fields("votePanel", _votePanel);
  fields("loadingCircleRotationUI", loadingCircleRotationUI);
  fields("sendDollAfterChooseDoll", sendDollAfterChooseDoll);
}

void ContestPopUp::Awake() {
  upPanelController->Init([this] { ShowContestTab(); },
                          [this] {
                            // The earlier request is stopped first, so that after repeated taps
                            // only the latest one can switch the panels.
                            _leaderBoardRequest.Stop();
                            _leaderBoardRequest = StartRoutine(ShowLeaderBoard());
                          });
  for (const Ref<ActionButton>& info : {mainPanelInfoButton, votePanelInfoButton}) {
    info->Init([] { EventBus::Send(&IPopUpManager::OnCallPopUp, PopUpName::ContestInfo); });
  }
  chooseDollButton->Init([this] { ChooseDoll(); });
  closeContestButton->Init([this] { Close(); });
}

void ContestPopUp::ShowContestTab() {
  // Or a slow answer would put the leader board under this tab.
  _leaderBoardRequest.Stop();
  // A stopped request does not reach its own call to hide the circle, so it is done here.
  loadingCircleRotationUI->StopRotateAndHide();

  using enum PanelInContestMainWindow;
  const std::string myPicture = EventBus::Query(&IContestController::dollSendOnThisContest);
  if (CurrentStatus() == Status::kSendDollStage) _votePanel->CloseAdMobPanel();
  // One of two panels is left out. With no picture sent the string is empty and
  // SendDollAfterChooseDoll is hidden; with one, ContestInfoBeforeChooseDoll is hidden instead.
  panelsController->ChangeState(CurrentStatus(),
                                {myPicture.empty() ? SendDollAfterChooseDoll : ContestInfoBeforeChooseDoll});
  if (!myPicture.empty()) sendDollAfterChooseDoll->RegisterInImageHandler(myPicture).Forget();
}

Task<> ContestPopUp::ShowLeaderBoard() {
  // While dolls are being sent, last week's results do not change.
  if (CurrentStatus() != Status::kSendDollStage) {
    loadingCircleRotationUI->StartRotate();
    // The switch below waits for this, since the board reads the winners as soon as it is enabled.
    co_await DownloadManager::RequestContestData();
    loadingCircleRotationUI->StopRotateAndHide();
  }
  panelsController->ChangeState(Panel::kLeaderBoardGroup, {});
}

void ContestPopUp::ChooseDoll() {
  Close();
  EventBus::Send(&IMoveCoroutineController::StartMoveOnStartGame);
}

}  // namespace ribbon
