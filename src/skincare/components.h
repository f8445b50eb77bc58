#pragma once

namespace ribbon {

void RegisterSkinCareComponents();

}  // namespace ribbon
