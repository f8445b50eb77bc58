#include "mainmenu/startup/company_logo.h"

#include "core/bus/event_bus.h"
#include "core/events/audio_events.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/texture.h"
#include "engine/scene/scene_fields.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tasks/waits.h"

namespace ribbon {
namespace {
constexpr int kOrderBehindLogo = 5;
}

void CompanyLogo::DeclareFields(Fields& fields) {
  fields("skeletonAnimation", skeletonAnimation);
  fields("bg", bg);
}

// Every run opens on the splash, the largest picture of its first frame, so it is decoded while the scene is
// still being made. At full size, which serves a screen of any size.
void CompanyLogo::Awake() {
  if (bg->GetSprite()) bg->GetSprite()->GetTexture()->DecodeAhead(0);
}

Task<> CompanyLogo::PlayAnim() {
  _entry = skeletonAnimation->SetAnimation(Beauty, false);
  bg->node().SetSortingOrder(kOrderBehindLogo);
  co_await NextFrame();
  EventBus::Send(&IAudioManger::PlaySound, SoundName::logo_sound);
  co_await Until([this] { return HasPlayed(); });
}

bool CompanyLogo::HasPlayed() const { return _entry && _entry->IsComplete(); }

Task<> CompanyLogo::DestroyWhenPlayed() {
  co_await Until([this] { return HasPlayed(); });
  node().Destroy();
}

}  // namespace ribbon
