#pragma once

#include <array>
#include <string_view>

#include "device/device.h"
#include "device/notifications.h"
#include "device/preferences.h"

namespace ribbon {

// The files of the data folder that hold the player's own state.
namespace StateFiles {

inline constexpr std::string_view kDownloadRegistry = "cashedItems.json";
inline constexpr std::string_view kUnlockedItems = "UnlockedItems.json";
inline constexpr std::string_view kContestants = "IsSaveContestantResult.json";
inline constexpr std::string_view kWinners = "SaveWinnersResult.json";
inline constexpr std::string_view kContestDoll = "contestdoll.png";
// The downloads that came whole and were refused, so that they are not fetched again.
inline constexpr std::string_view kRefusedDownloads = "refused-bundles.json";

// No download may be stored under one of these.
inline constexpr std::array<std::string_view, 9> kAll = {kDownloadRegistry,
                                                         kUnlockedItems,
                                                         kContestants,
                                                         kWinners,
                                                         kContestDoll,
                                                         kRefusedDownloads,
                                                         device::Preferences::kFileName,
                                                         device::kDeviceIdFileName,
                                                         device::NotificationCenter::kFileName};

// Nor in the folder of the bundles kept for later, whose files a picture would damage.
inline constexpr std::string_view kKeptBundles = "kept-bundles";

// Nor under the name of a photo, in any folder, since the gallery may lie in the data folder too.
inline constexpr char kPhotos[] = "* ????[-]??[-]?? ??????*.jpg";

}  // namespace StateFiles

}  // namespace ribbon
