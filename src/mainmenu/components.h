#pragma once

namespace ribbon {

void RegisterMainMenuComponents();

}  // namespace ribbon
