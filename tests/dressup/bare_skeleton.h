#pragma once

#include "engine/skeleton/skeleton_data.h"

namespace support {

// A skeleton without pictures or animations. Each slot has an attachment of its own name, which shows if the
// name is given with a "+" in front.
inline std::shared_ptr<engine::SkeletonData> BareSkeleton(const std::vector<std::string>& slotNames) {
  auto data = std::make_shared<engine::SkeletonData>();
  data->bones.push_back({.name = "root"});
  for (const std::string& given : slotNames) {
    const bool isShown = given.starts_with('+');
    const std::string name = given.substr(isShown ? 1 : 0);
    data->slotIndexByName[name] = static_cast<int>(data->slots.size());
    data->slots.push_back({.name = name, .attachments = {{.name = name}}, .shown = isShown ? 0 : -1});
  }
  return data;
}

}  // namespace support
