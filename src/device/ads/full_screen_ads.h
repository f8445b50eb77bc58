#pragma once

namespace device {

// Takes down any full-screen ad that a network still shows, once the game has stopped waiting for the end of
// its show. The desktop's stand-ins close their cards; a port leaves what it cannot close to the network.
void DismissFullScreenAds();

}  // namespace device
