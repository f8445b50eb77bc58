#pragma once

namespace engine {}

// Game code sees the engine's names without their prefix.
namespace ribbon {
using namespace engine;
}
