/*
 * Keeps the rows in step with the contest's winners. Enabling the panel chooses the two headings
 * by the contest's stage and starts Refresh, which fills the rows at once and then every 60
 * seconds. Rows are reused: FillRows creates or destroys only the difference, then gives each row
 * its contestant anew.
 */
#include "contest/windows/leader_board.h"

#include "content/download_manager.h"
#include "contest/contest_controller_config.h"
#include "core/entities/entity_creator.h"
#include "core/events/localization_events.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

void LeaderBoard::DeclareFields(Fields& fields) {
  Panel::DeclareFields(fields);
  fields("contestantInPanelPrefab", contestantInPanelPrefab);
  fields("parentForContestantRecord", parentForContestantRecord);
  fields("contestStartOrEndText", contestStartOrEndText);
  fields("previousOrPreliminaryContestResultText", previousOrPreliminaryContestResultText);
  fields("dollDetailViewer", dollDetailViewer);
}

void LeaderBoard::OnEnable() {
  const bool isVote =
      EventBus::Query(&IContestController::ContestStatus) == ContestControllerConfig::kVoteStage;
  const auto translate = [](const char* key) { return EventBus::Query(&ILocalizationManager::GetText, key); };
  contestStartOrEndText->SetText(translate(isVote ? "key.contestEnd" : "key.contestStart"));
  previousOrPreliminaryContestResultText->SetText(
      translate(isVote ? "key.preliminaryResults" : "key.previousContestResult"));
  StartRoutine(Refresh());
}

Task<> LeaderBoard::Refresh() {
  constexpr double kPeriodSeconds = 60;
  for (;;) {
    FillRows(EventBus::Query(&IContestController::Winners));
    co_await Delay(kPeriodSeconds);
  }
}

void LeaderBoard::FillRows(const std::vector<Contestant>& winners) {
  auto& rows = _alreadyCreatedWinners;
  // With 5 rows and 3 winners, two rows are destroyed from the end; with 3 rows and 5 winners, two
  // are created. After both loops the counts are equal, which keeps winners[i] below in range.
  for (; rows.size() > winners.size(); rows.pop_back()) rows.back()->node().Destroy();
  while (rows.size() < winners.size())
    rows.push_back(EntityCreator::CreateEntity(contestantInPanelPrefab, parentForContestantRecord));
  const std::string myId = DownloadManager::HardWareID();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i]->Init(winners[i], dollDetailViewer);
    // Set on each row at each refill, as a reused row may have been the player's own before.
    rows[i]->SetColor(winners[i].HardwareId == myId);
  }
}

}  // namespace ribbon
