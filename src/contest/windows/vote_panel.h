#pragma once

#include "contest/windows/panels.h"
#include "contest/windows/vote_variant.h"
#include "core/ui/custom_button.h"
#include "services/ads/ad_gate.h"

namespace ribbon {

// Two dolls side by side: a tap likes one and brings a new pair. After ten votes a gate covers them until a
// rewarded ad has been tried.
class VotePanel final : public Panel, public IAdGate {
 public:
  // Votes that went through since the gate was last closed.
  int countOfVoute = 0;

  void OnLoadContestData(bool isActiveVote);
  // With fewer than two contestants there is no pair, and taps do nothing.
  void GetNewContestantPair();
  void OnClickContestant(Contestant contestant) { Vote(std::move(contestant)).Forget(); }
  void CloseAdMobPanel() override;
  void ShowAdMobPanel() { adMobPanel->SetActive(true); }

  void DeclareFields(Fields& fields) override;

 private:
  static constexpr int _maxCountOfVoute = 10;

  void Awake() override;
  Task<> Vote(Contestant contestant);

  Ref<VoteVariant> leftImage;
  Ref<VoteVariant> rightImage;
  Ref<Node> adMobPanel;

  Contestant _leftContestant;
  Contestant _rightContestant;
  bool _alreadyVoted = false;
};

class WatchAdMobButton final : public CustomButton {
  void OnClick() override;
};

// For trying the gate: every fifth tap asks for the ad.
class BtnTestVote final : public CustomButton {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnClick() override;

  Ref<Node> adMobPanel;
  int count = 0;
};

}  // namespace ribbon
