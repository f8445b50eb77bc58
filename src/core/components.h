#pragma once

namespace ribbon {

void RegisterCoreComponents();

}  // namespace ribbon
