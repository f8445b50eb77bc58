#pragma once

#include "device/system_language.h"

namespace ribbon {

using device::SystemLanguage;

}  // namespace ribbon
