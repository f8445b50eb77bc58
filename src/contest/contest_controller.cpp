/*
 * Holds the state of the weekly contest: the status and week in `_config`, the winners, the
 * contestants and the vote stage. Server answers enter through the `OnRequest` methods, are
 * parsed, merged by `Apply` and partly written to the saved game data. The `IsNeedToLoad` methods
 * read those saved copies back to decide whether a new download is needed. The first usable status
 * answer also starts the polling loop that keeps the status fresh.
 */
#include "contest/contest_controller.h"

#include <fmt/core.h>
#include <algorithm>

#include "content/download_manager.h"
#include "contest/windows/choose_doll_pop_up.h"
#include "core/bus/raise_if_heard.h"
#include "core/events/dressup_events.h"
#include "core/events/mainmenu_events.h"
#include "core/events/navigation_events.h"
#include "core/logging/debug_log.h"
#include "core/platform/market_settings.h"
#include "core/saved/game_data_manager.h"
#include "core/saved/local_path_storage.h"
#include "core/settings/deployment_settings.h"
#include "dressup/pets/pets_controller.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/scene_fields.h"
#include "engine/tasks/waits.h"
#include "mainmenu/ui/fashion_weekend_button.h"
#include "services/notifications/notifications_manager.h"

namespace ribbon {

namespace {

using Status = ContestControllerConfig;

// Lies outside the range 1 to 4 that `VoteStageFor` returns.
constexpr int kNoVoteStage = -1;
constexpr float kVoteStageSeconds = 16 * 60 * 60;
constexpr double kStatusPeriodSeconds = 60;
constexpr std::string_view kSavedImageKey = "saved_image=";

// A file that is missing or damaged is a cache miss.
bool ReadCachedList(std::string (*readFile)(), std::vector<Contestant>& list) {
  bool isRead = false;
  RunLogged([&] {
    const std::string json = readFile();
    if (json.empty()) return;
    // Assigned only once parsing has succeeded, so a damaged file leaves the caller's list as it
    // was.
    list = FromJson<ContenstantsList>(json, "the saved contest list").contenstants;
    isRead = true;
  });
  return isRead;
}

std::string SavedImageAddress(const std::string& answer) {
  // The address is expected in the last pair. Without any "|", `rfind` gives `npos`, and adding 1
  // wraps to 0, so the whole answer is taken.
  const std::string last = answer.substr(answer.rfind('|') + 1);
  if (!last.starts_with(kSavedImageKey)) throw FormatError("the contest server did not take the picture");
  const std::string address(Trim(ReplaceAll(last, kSavedImageKey, "")));
  // Throws unless it is a web address, with a place of its own among the cached pictures.
  LocalPathStorage::GetContestImageCashLocationFromUrl(address);
  return address;
}

}  // namespace

int ContestController::VoteStageFor(float secondsLeft) {
  // Stages last 16 hours and count up to 4 as time runs out. With 40 hours left, 2.5 is cut to 2,
  // which gives stage 2; 48 hours or more gives 1, and less than 16 gives 4.
  return 4 - static_cast<int>(std::clamp(secondsLeft / kVoteStageSeconds, 0.f, 3.f));
}

void ContestController::SetVoteStage(int stage) {
  // The new stage is stored before the request, so the same stage reported again does not fetch
  // the list twice.
  if (std::exchange(_voteStage, stage) != stage) DownloadManager::RequestContestFullData().Forget();
}

void ContestController::OnRequestServerTimeAnswer(const std::string& text, bool& isLoadSuccess) {
  isLoadSuccess = true;
  DebugLog::Log("ServerManager OnRequestServerTimeAnswer: " + text);
  const Status status = ParseStatusAnswer(text);
  // Missing times count as 0, so an answer without either of them does not touch the state.
  const bool hasTimes = status.timeNextStatus != 0 || status.timeNextStatus2 != 0;
  if (hasTimes && Deployment().enableContest) OnGetServerTime(status).Forget();
}

void ContestController::OnRequestShortContestData(const std::string& data) {
  DebugLog::Log("OnRequestCurrentStatusOK data:[" + data + "]");
  const ContestData answer = ContestData::Parse(data, ContestData::Kind::Short);
  Apply(answer);
  if (answer.myPictureUrl) GameDataManager::SavePictureURL(_myPictureUrl);
  if (!_winners.empty()) GiveReward().Forget();
  ShowSendDollButton();
  // An empty optional compares as less than 0, so a missing value fails this test and is not
  // dereferenced.
  if (answer.timeUntilNextStatus > 0)
    _timeToReRequestCurrentStatus = static_cast<float>(*answer.timeUntilNextStatus);
  // In short data `_winners` may hold this week's leaders, so it is saved as the last winners only
  // in the send-doll stage.
  if (ContestStatus() == Status::kSendDollStage)
    GameDataManager::SaveLastWinners(_config->weekNumber, ToJson(ContenstantsList{_winners}));
}

void ContestController::OnRequestFullContestData(const std::string& data) {
  const ContestData answer = ContestData::Parse(data, ContestData::Kind::Full);
  Apply(answer);
  if (!answer.voteList) return;
  _contestants = *answer.voteList;
  Log(fmt::format("_contestants.Count: {0}", _contestants.size()));
  // Saved with the week and vote stage, which `IsNeedToLoadAllContestant` compares later.
  GameDataManager::SaveLastWeekAllContestants(_config->weekNumber, ToJson(ContenstantsList{_contestants}),
                                              _voteStage);
}

void ContestController::OnGetReward() {
  // `1LL` keeps the subtraction from overflowing at the lowest int. A week without a prize throws
  // below, before the plain int subtraction is reached.
  const std::string prize = PrizeOf(_config->weekNumber - 1LL);
  if (prize.empty()) throw ArgumentError("OnGetReward, miss last week prize in config");
  // The pet first: a week marked as claimed is never offered again.
  GameDataManager::AddUnlockContestItem(PetIdOf(prize));
  GameDataManager::SaveLastWeekGetReward(_config->weekNumber - 1);
}

bool ContestController::IsNeedToLoadAllContestant() {
  // The file is read last, only when week and stage match. A successful read also fills
  // `_contestants`, so a false result means that the list is ready.
  return GameDataManager::GetLastWeekAllContestants() != _config->weekNumber ||
         GameDataManager::GetVoteStage() != _voteStage ||
         !ReadCachedList(GameDataManager::GetLastAllContestantJSON, _contestants);
}

bool ContestController::IsNeedToLoadWinners() {
  if (GameDataManager::GetLastWinners() != _config->weekNumber) {
    GameDataManager::RemoveKeyPictureURL();
    return true;
  }
  // Read into a local list, so `_winners` changes only when the picture address is there too.
  std::vector<Contestant> cached;
  if (!ReadCachedList(GameDataManager::GetLastWinnersJSON, cached)) return true;
  _myPictureUrl = GameDataManager::GetPictureURL();
  if (_myPictureUrl.empty()) return true;
  _winners = std::move(cached);
  return false;
}

void ContestController::SetContestConfig(const ContestConfigs& contestConfigs) {
  _contestConfigs = contestConfigs;
  AnnouncePrizes().Forget();
}

Task<> ContestController::SendDoll(std::shared_ptr<Texture> dollImage) {
  if (!dollImage) throw NullReferenceError("there is no picture to send");
  // Throws if the server did not accept the picture, before anything is saved.
  _myPictureUrl = SavedImageAddress(co_await DownloadManager::SendDoll(dollImage->EncodePng()));
  GameDataManager::SavePictureURL(_myPictureUrl);
  // She is entered, whether or not her picture can be kept here.
  RunLogged([&] { GameDataManager::SaveContestDollImage(*dollImage, _myPictureUrl, _config->weekNumber); });
}

std::pair<Contestant, Contestant> ContestController::GetContestantPair() {
  const int count = static_cast<int>(_contestants.size());
  if (count < 2) throw ArgumentError();
  const int first = Random::Range(0, count);
  // The offset runs from 1 to count - 1, so the two always differ. With 5 contestants, first 3 and
  // offset 4, the second is 7 % 5 = 2.
  return {_contestants[first], _contestants[(first + Random::Range(1, count)) % count]};
}

void ContestController::DeclareFields(Fields& fields) {
  fields("sendDollButton", sendDollButton);
  fields("fashionWeekendButton", fashionWeekendButton);
}

void ContestController::Awake() {
  fashionWeekendButton->node().SetActive(Deployment().enableContest);
  sendDollButton->node().SetActive(Deployment().enableContest);
}

Task<> ContestController::OnGetServerTime(Status status) {
  const bool isVote = status.contestStatus == Status::kVoteStage;
  const int stage = VoteStageFor(status.timeNextStatus);
  // When voting opens, the full list is awaited before the new status replaces `_config`. The
  // stage is set first, so the list is saved under it and `SetVoteStage` below sees no change.
  if (isVote && ContestStatus() == Status::kSendDollStage) {
    _voteStage = stage;
    co_await DownloadManager::RequestContestFullData();
  }
  *_config = status;
  _timeToReRequestCurrentStatus = status.timeNextStatus;
  // The first time, start-up decides from the cache whether to fetch the list.
  if (isVote && _voteStage == kNoVoteStage) _voteStage = stage;
  if (isVote) SetVoteStage(stage);

  status.contestStatus == Status::kSendDollStage ? fashionWeekendButton->StopAnimate()
                                                 : fashionWeekendButton->AnimateToNextScreen();
  ShowSendDollButton();
  MarketSettings::Platform().NotificationsManager().OnGetServerTime(
      status.timeNextStatus, status.timeNextStatus2, status.contestStatus);
  // The flag lets only the first answer start the loop; later ones would otherwise add a loop
  // each.
  if (!std::exchange(_isUpdating, true)) UpdateStatus().Forget();
}

Task<> ContestController::UpdateStatus() {
  for (;;) {
    DownloadManager::UpdateCurrentStatus();
    co_await Delay(kStatusPeriodSeconds);
  }
}

Task<> ContestController::GiveReward() {
  // Waits until the game reports that all is loaded. If nothing answers, the flag stays false and
  // the question is repeated after a second.
  for (bool isLoaded = false; !isLoaded;) {
    RaiseIfHeard<IGManager>([&](IGManager& game) { isLoaded = game.AllWasLoaded(); });
    co_await Delay(1);
  }
  // Read after the wait, during which a newer answer may have changed the week.
  const long long lastWeek = _config->weekNumber - 1LL;
  const bool isOwed = _myLastContestant && GameDataManager::GetLastWeekGetReward() != lastWeek;
  if (isOwed && ContestStatus() != Status::kVoteStage && !PrizeOf(lastWeek).empty()) {
    EventBus::Send(&IPopUpManager::OnCallPopUp, PopUpName::GiveReward);
  }
}

Task<> ContestController::AnnouncePrizes() {
  // Week 0 stands for no answer yet, and the prizes can be looked up only by week.
  co_await While([this] { return _config->weekNumber == 0; });
  const std::string prize = PrizeOf(_config->weekNumber), lastPrize = PrizeOf(_config->weekNumber - 1LL);
  // Only last week's prize is required; this week's may be empty and is passed on as such.
  if (lastPrize.empty())
    throw ArgumentError(fmt::format("SetContestConfig, not prized item for {0}", _config->weekNumber));
  EventBus::RaiseEventAfterObjectInitialize<IPetsController>(
      [=](IPetsController& pets) { pets.OnContestConfigDownload(prize, lastPrize); });
}

// Values the answer lacks keep their old state. Likes come last because of the early return, and
// when present they replace both lists.
void ContestController::Apply(const ContestData& data) {
  if (data.contestStatus) _config->contestStatus = *data.contestStatus;
  if (data.weekNumber) _config->weekNumber = *data.weekNumber;
  if (data.myPictureUrl) _myPictureUrl = *data.myPictureUrl;
  if (data.myLastContestant) _myLastContestant = data.myLastContestant;
  if (data.winners) _winners = *data.winners;
  if (!data.likes) return;
  likes.clear();
  dislikes.clear();
  for (const ContestantLike& like : *data.likes) (like.Like ? likes : dislikes).push_back(like);
}

void ContestController::ShowSendDollButton() {
  if (Deployment().enableContest) sendDollButton->node().SetActive(ContestStatus() == Status::kSendDollStage);
}

// Gives an empty string for a week that is not listed, and the first entry if a week is listed
// twice.
std::string ContestController::PrizeOf(long long week) const {
  const auto entry = std::ranges::find(_contestConfigs.configs, week, &ContestConfig::weekNumber);
  return entry == _contestConfigs.configs.end() ? "" : entry->prise;
}

}  // namespace ribbon
