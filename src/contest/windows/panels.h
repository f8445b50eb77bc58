#pragma once

#include "core/entities/entity_behaviour.h"

namespace ribbon {

enum class PanelInContestMainWindow {
  FashionWeekendPanel,
  ChooseDollPanel,
  TimePanel,
  ContestInfoBeforeChooseDoll,
  SendDollAfterChooseDoll,
  VotePanel,
  LeaderBoard,
  AdMobPanel
};

// A part of the contest window that is shown with its group.
class Panel : public EntityBehaviour {
 public:
  // The other two groups are the contest's statuses.
  static constexpr int kLeaderBoardGroup = 3;

  int panelGroup = 0;
  PanelInContestMainWindow panelName = PanelInContestMainWindow::FashionWeekendPanel;

  void DeclareFields(Fields& fields) override;
};

class FashionWeekendPanel final : public Panel {};
class ChooseDollPanel final : public Panel {};
class ContestInfoBeforeChooseDoll final : public Panel {};

class PanelsController final : public Component {
 public:
  // Shows the group's panels, but for those named, and hides all others.
  void ChangeState(int panelsGroup, const std::vector<PanelInContestMainWindow>& removeItemsFromGroup) const;
  void DeclareFields(Fields& fields) override;

 private:
  std::vector<Ref<Panel>> panels;
};

}  // namespace ribbon
