#pragma once

namespace ribbon {

void RegisterDressUpComponents();

}  // namespace ribbon
