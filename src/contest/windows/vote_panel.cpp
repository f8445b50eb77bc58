#include "contest/windows/vote_panel.h"

#include "content/download_manager.h"
#include "contest/contest_loader.h"
#include "engine/base/scope_exit.h"
#include "engine/scene/scene_fields.h"
#include "services/ads/ads_controller.h"

namespace ribbon {

void VotePanel::OnLoadContestData(bool isActiveVote) {
  if (isActiveVote) GetNewContestantPair();
}

void VotePanel::GetNewContestantPair() {
  // A tap that still waits for its picture was meant for the old pair.
  CancelTasks();
  _alreadyVoted = false;
  leftImage->Clear();
  rightImage->Clear();
  EventBus::RaiseEvent<IContestController>([this](IContestController& contest) {
    std::tie(_leftContestant, _rightContestant) = contest.GetContestantPair();
    const auto onClick = [this](Contestant contestant) { OnClickContestant(std::move(contestant)); };
    leftImage->Init(_leftContestant, onClick);
    rightImage->Init(_rightContestant, onClick);
  });
}

void VotePanel::CloseAdMobPanel() {
  adMobPanel->SetActive(false);
  countOfVoute = 0;
}

void VotePanel::DeclareFields(Fields& fields) {
  Panel::DeclareFields(fields);
  fields("leftImage", leftImage);
  fields("rightImage", rightImage);
  fields("adMobPanel", adMobPanel);
}

void VotePanel::Awake() { AdsController::Instance()->votePanel = this; }

Task<> VotePanel::Vote(Contestant contestant) {
  co_await Until([this] { return leftImage->HasPicture() || rightImage->HasPicture(); });
  if (std::exchange(_alreadyVoted, true)) co_return;
  // A vote that did not go through leaves the pair to vote on again, and counts for nothing. One that did is
  // never cast again on this pair, whatever fails after it.
  bool isCounted = false;
  const auto voting = OnScopeExit(*this, [this, &isCounted] {
    if (!isCounted) _alreadyVoted = false;
  });
  isCounted =
      co_await DownloadManager::ContestLoader()->Vote(contestant.HardwareId, /*plus=*/true, /*cancel=*/false);
  if (!isCounted) co_return;
  ++countOfVoute;
  const Task<> heart =
      (contestant.HardwareId == _leftContestant.HardwareId ? leftImage : rightImage)->ShowHeart();
  if (countOfVoute >= _maxCountOfVoute) ShowAdMobPanel();
  co_await heart;
  GetNewContestantPair();
}

void WatchAdMobButton::OnClick() { AdsController::Instance()->TryShowRewardedAdd(); }

void BtnTestVote::DeclareFields(Fields& fields) {
  CustomButton::DeclareFields(fields);
  fields("adMobPanel", adMobPanel);
}

void BtnTestVote::OnClick() {
  constexpr int kTapsForAd = 5;
  if (++count != kTapsForAd || !adMobPanel) return;
  count = 0;
  AdsController::Instance()->TryShowRewardedAdd();
}

}  // namespace ribbon
