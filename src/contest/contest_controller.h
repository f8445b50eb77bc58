#pragma once

#include "contest/contest_answers.h"
#include "contest/contest_config_loader.h"
#include "core/entities/entity_behaviour.h"
#include "core/events/contest_events.h"

namespace ribbon {

class FashionWeekendButton;
class SendDollButton;

// Holds the state of the weekly contest: applies the server's answers, caches the lists, asks for the status
// every minute, and hands out the prize.
class ContestController final : public Subscribed<>, public IContestController {
 public:
  // From 1 to 4 as the end of the vote comes near. Each has a vote list of its own.
  static int VoteStageFor(float secondsLeft);
  int VoteStage() const { return _voteStage; }
  // A change fetches the vote list again.
  void SetVoteStage(int stage);

  Ref<IContestController> ContestControllerObj() override { return this; }
  std::string dollSendOnThisContest() const override { return _myPictureUrl; }
  std::shared_ptr<ContestControllerConfig> Config() const override { return _config; }
  std::vector<Contestant> Winners() const override { return _winners; }
  float TimeToReRequestCurrentStatus() const override { return _timeToReRequestCurrentStatus; }
  int ContestStatus() const override { return _config->contestStatus; }
  void OnRequestServerTimeAnswer(const std::string& text, bool& isLoadSuccess) override;
  void OnRequestShortContestData(const std::string& data) override;
  void OnRequestFullContestData(const std::string& data) override;
  void OnGetReward() override;
  bool IsNeedToLoadAllContestant() override;
  bool IsNeedToLoadWinners() override;
  void SetContestConfig(const ContestConfigs& contestConfigs) override;
  // Throws, and stores nothing, unless the server answers with the picture's address.
  Task<> SendDoll(std::shared_ptr<Texture> dollImage) override;
  // Throws with fewer than two entries.
  std::pair<Contestant, Contestant> GetContestantPair() override;

  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override;
  Task<> OnGetServerTime(ContestControllerConfig status);
  Task<> UpdateStatus();
  Task<> GiveReward();
  Task<> AnnouncePrizes();
  void Apply(const ContestData& data);
  void ShowSendDollButton();
  // Empty when the document lacks that week.
  std::string PrizeOf(long long week) const;

  Ref<SendDollButton> sendDollButton;
  Ref<FashionWeekendButton> fashionWeekendButton;

  std::shared_ptr<ContestControllerConfig> _config = std::make_shared<ContestControllerConfig>();
  std::string _myPictureUrl;
  // The player's entry in the previous contest.
  std::optional<Contestant> _myLastContestant;
  float _timeToReRequestCurrentStatus = 0;
  ContestConfigs _contestConfigs;
  std::vector<Contestant> _winners;
  std::vector<Contestant> _contestants;
  std::vector<ContestantLike> likes;
  std::vector<ContestantLike> dislikes;
  int _voteStage = -1;
  bool _isUpdating = false;
};

}  // namespace ribbon
