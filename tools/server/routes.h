#pragma once

#include "server/messages.h"

namespace server {

inline constexpr const char* kJsonType = "application/json";

Response NotFound();

// GET and HEAD of the files in a folder, as any static web server answers them.
Handler FileRoute(std::string folder);
// Accepts the four reports, and answers the offers request with the folder's offers document.
Handler AnalyticsRoute(std::string folder);

}  // namespace server
