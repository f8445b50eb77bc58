#pragma once

namespace ribbon {

void RegisterServicesComponents();

}  // namespace ribbon
