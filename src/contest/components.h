#pragma once

namespace ribbon {

void RegisterContestComponents();

}  // namespace ribbon
