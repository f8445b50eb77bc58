#pragma once

#include <functional>
#include <string>

#include "engine/base/ref.h"

namespace engine {
class Node;
}

namespace device {

// Covers the game with the resource "device/test_ad", which the caller destroys. Empty without resources.
engine::Ref<engine::Node> ShowTestAdCard(const std::string& networkName, engine::Ref<engine::Object> owner,
                                         std::function<void()> onClose);

}  // namespace device
