/*
 * Adds the contest's scene components to the current component registry, with one call for each
 * area: the photo screen, the controller, pop-ups, panels, clocks and lists, and voting. It keeps
 * no state of its own.
 */
#include "contest/components.h"

#include "contest/contest_controller.h"
#include "contest/photo/back_ground_button.h"
#include "contest/photo/screen_shot_button.h"
#include "contest/photo/screen_shot_screen_controller.h"
#include "contest/photo/white_screen_for_photo.h"
#include "contest/windows/choose_doll_pop_up.h"
#include "contest/windows/contest_info.h"
#include "contest/windows/contest_pop_up.h"
#include "contest/windows/contest_prize_pop_up.h"
#include "contest/windows/give_reward.h"
#include "contest/windows/leader_board.h"
#include "contest/windows/pet_in_cloud_panel.h"
#include "contest/windows/send_doll_after_choose_doll.h"
#include "contest/windows/time_panel.h"
#include "contest/windows/up_panel_controller.h"
#include "contest/windows/vote_panel.h"
#include "engine/scene/component_registry.h"

namespace ribbon {

// A new contest component belongs in one of these lists. The classes are passed as template
// arguments, so the header that declares each of them has to be included above.
void RegisterContestComponents() {
  // Held by reference, so that the calls below add to the registry itself and not to a copy.
  ComponentRegistry& registry = ComponentRegistry::Current();
  registry.Add<ScreenShotScreenController, ScreenShotScreenSettings, BackGroundButton, ScreenShotButton,
               WhiteScreenForPhoto>();
  registry.Add<ContestController, ContestImageController, SendDollButton>();
  registry.Add<ContestPopUp, ChooseDollPopUp, ContestInfo, GiveReward, ContestPrizePopUp, DollDetailViewer>();
  registry.Add<PanelsController, UpPanelController, Panel, FashionWeekendPanel, ChooseDollPanel,
               ContestInfoBeforeChooseDoll, SendDollAfterChooseDoll, PetInCloudPanel>();
  registry.Add<TimePanel, TimePanelWithRotatingClock, AdMobPanel, LeaderBoard, ContestantInPanel>();
  registry.Add<VotePanel, VoteVariant, WatchAdMobButton, BtnTestVote>();
}

}  // namespace ribbon
