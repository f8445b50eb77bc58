/*
 * Registers the components of audio, localization, platform and UI in one call.
 */
#include "core/components.h"

#include "core/audio/audio_manager.h"
#include "core/localization/localization_manager.h"
#include "core/localization/localized_texts.h"
#include "core/platform/market_settings.h"
#include "core/platform/server_path_storage.h"
#include "core/ui/loading_circle_rotation_ui.h"
#include "core/ui/shader_animator.h"
#include "engine/scene/component_registry.h"

namespace ribbon {

void RegisterCoreComponents() {
  // The list is in alphabetical order. The types go to the registry that is current at the time of
  // the call.
  ComponentRegistry::Current()
      .Add<AudioManager, LoadingCircleRotationUI, LocalizationManager, MarketSettings, ServerPathStorage,
           ShaderAnimator, TMPProWithFont, TMPProWithFontOnOff, TMPProWithTextAndFont>();
}

}  // namespace ribbon
