/*
 * Checks window creation and the translation of SDL events into WindowEvents, without a real
 * display. Click and Tell push events onto SDL's own queue, and TakeEvents then returns what the
 * engine makes of them. The driver is chosen through the environment of the whole process, so the
 * destructor undoes the choice.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/base/errors.h"
#include "engine/draw/gpu.h"
#include "engine/draw/screen.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Kind = WindowEvent::Kind;
using ::testing::ElementsAre;
using ::testing::FieldsAre;

class Windows : public support::EngineTest {
 protected:
  ~Windows() override { unsetenv("SDL_VIDEODRIVER"); }

  static void Click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{
        .button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = x, .y = y}};
    SDL_PushEvent(&event);
  }

  static void Tell(SDL_WindowEventID what) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
    SDL_PushEvent(&event);
  }
};

TEST_F(Windows, WithoutADisplaySaySo) {
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);
  EXPECT_THAT([] { Window({}); }, ::testing::ThrowsMessage<Error>(::testing::HasSubstr("no display")));
}

TEST_F(Windows, ReportThePointerInScreenPixelsBetweenTheBars) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Window window({.size = Vec2i(128, 256)});
  SDL_SetWindowSize(Gpu::Current()->SdlWindow(), 1024, 512);
  window.TakeEvents();
  EXPECT_EQ(Screen::Size(), Vec2i(128, 256));

  // The 128x256 picture is doubled in a 1024x512 window, leaving bars of (1024 - 256) / 2 = 384
  // pixels. Column 384 is the first inside, and its centre gives 0.5 / 2 = 0.25; y counts from the
  // bottom, so row 0 gives 256 - 0.25. Column 383 and the right button yield nothing.
  Click(384, 0);
  Click(383, 0);
  Click(500, 0, SDL_BUTTON_RIGHT);
  EXPECT_THAT(window.TakeEvents(), ElementsAre(FieldsAre(Kind::PointerDown, Vec2(0.25f, 255.75f))));

  // Minimizing and hiding together count as one pause.
  Tell(SDL_WINDOWEVENT_MINIMIZED);
  Tell(SDL_WINDOWEVENT_HIDDEN);
  EXPECT_THAT(window.TakeEvents(), ElementsAre(FieldsAre(Kind::Paused, Vec2())));
  Tell(SDL_WINDOWEVENT_RESTORED);
  EXPECT_THAT(window.TakeEvents(), ElementsAre(FieldsAre(Kind::Resumed, Vec2())));
}

}  // namespace
}  // namespace engine
