/*
 * Adds the navigation component types to the component registry, in groups for screens, top
 * buttons, input and windows.
 */
#include "navigation/components.h"

#include "engine/scene/component_registry.h"
#include "navigation/input/drag_handler_required_entity.h"
#include "navigation/input/pointer_click_handlers.h"
#include "navigation/screens/back_ground_anim.h"
#include "navigation/screens/scene_controller.h"
#include "navigation/settings/settings_pop_up.h"
#include "navigation/top_buttons/home_button.h"
#include "navigation/top_buttons/next_prev_button.h"
#include "navigation/top_buttons/up_buttons_controller.h"
#include "navigation/windows/age_confirmation.h"
#include "navigation/windows/button_close.h"
#include "navigation/windows/fail_connection_pop_up.h"
#include "navigation/windows/legal_links.h"
#include "navigation/windows/pop_up_holder.h"
#include "navigation/windows/pop_up_manager.h"
#include "navigation/windows/privacy_policy.h"
#include "navigation/windows/start_over_pop_up.h"
#include "navigation/windows/window_frame.h"

namespace ribbon {

// Works on whichever registry is current at the time of the call, so the right one has to be in
// place before it.
void RegisterNavigationComponents() {
  ComponentRegistry& registry = ComponentRegistry::Current();
  // The base class is listed beside the one derived from it because each is a component in its own
  // right: one drives a single particle system, the other two.
  registry.Add<SceneController, BackGroundAnim, BackGroundAnimWithTwoParticles>();
  registry.Add<UpButtonsController, HomeButton, NextButton, PrevButton>();
  // DragHandler serves the carousel dolls as it is, while DragHandlerRequiredEntity serves tools
  // and sliders, so both are needed here.
  registry.Add<DragHandler, DragHandlerRequiredEntity, PointerClickHandler, PointerClickHandlerWithDoll>();
  registry.Add<PopUpManager, PopUpHolder, WindowFrame, ActionButton, ButtonClose, RetryButton,
               PrivacyPolicyButton, TermsOfUseButton>();
  registry.Add<AgeConfirmation, PrivacyPolicy, StartOverPopUp, FailConnectionPopUp, SettingsPopUp,
               CustomDropDown>();
}

}  // namespace ribbon
