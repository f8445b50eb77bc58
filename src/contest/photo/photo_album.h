#pragma once

#include "core/prelude.h"
#include "core/utility/date_time.h"
#include "engine/draw/texture.h"

namespace ribbon {

// "Mira 2026-03-04 120000.jpg"; a later copy within that second gets " (2)" and so on. The doll's name is
// downloaded content, so it is made safe for a file name.
std::string PhotoFileName(std::string_view dollName, DateTime time, int copy = 1);

// Writes a JPG to the data folder and to the gallery. False, after an error line, when either fails.
bool SavePhoto(const Texture& photo, std::string_view dollName);

}  // namespace ribbon
