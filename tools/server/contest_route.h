#pragma once

#include "server/contest.h"
#include "server/messages.h"

namespace server {

// The contest's protocol and its pictures, beneath "/contest/". The rivals' lie in the content folder.
Handler ContestRoute(Contest& contest, std::string contentFolder, std::function<std::string()> baseUrl);

}  // namespace server
