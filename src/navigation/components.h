#pragma once

namespace ribbon {

void RegisterNavigationComponents();

}  // namespace ribbon
