#pragma once

namespace ribbon {

// The four screens of the one scene.
enum class SceneNames { MainMenu = 0, SkinCare = 1, DressUp = 2, ScreenShot = 3 };

}  // namespace ribbon
