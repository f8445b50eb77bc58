#pragma once

#include "contest/windows/contestant_in_panel.h"
#include "contest/windows/panels.h"
#include "engine/scene/template.h"

namespace ribbon {

// Last week's results or, during the vote, the standings. It refills every minute while it shows.
class LeaderBoard final : public Panel {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnEnable() override;
  Task<> Refresh();
  void FillRows(const std::vector<Contestant>& winners);

  Prefab<ContestantInPanel> contestantInPanelPrefab;
  Ref<Node> parentForContestantRecord;
  Ref<Text> contestStartOrEndText;
  Ref<Text> previousOrPreliminaryContestResultText;
  Ref<DollDetailViewer> dollDetailViewer;

  std::vector<Ref<ContestantInPanel>> _alreadyCreatedWinners;
};

}  // namespace ribbon
