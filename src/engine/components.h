#pragma once

namespace engine {

// Lets templates name the engine's own components.
void RegisterEngineComponents();

}  // namespace engine
