#pragma once

namespace ribbon {

// Makes every component of the game known to templates.
void RegisterGameComponents();

}  // namespace ribbon
