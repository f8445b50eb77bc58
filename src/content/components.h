#pragma once

namespace ribbon {

void RegisterContentComponents();

}  // namespace ribbon
