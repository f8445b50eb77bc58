#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

class Bundle;
class Sprite;

// The shared, unchanging part of a skeleton, from "<name>.skeleton.json" (docs/content-formats.md).
struct SkeletonData {
  struct Bone {
    std::string name;
    int parent = -1;
    Vec2 position;
  };
  struct Attachment {
    std::string name;
    std::shared_ptr<Sprite> sprite;
    Vec2 position;
  };
  struct Slot {
    std::string name;
    int bone = 0;
    Color color;
    std::vector<Attachment> attachments;
    int shown = -1;  // at the start
  };
  // Keys of one or two values, eased in and out.
  struct Track {
    struct Key {
      float time;
      Vec2 value;
    };
    std::vector<Key> keys;

    Vec2 At(float time, Vec2 withoutKeys) const;
  };
  struct BoneTracks {
    Track rotate, translate, scale;
  };
  struct Animation {
    std::string name;
    float duration = 0;
    std::map<int, BoneTracks> bones;
    std::map<int, Track> slotAlphas;
  };

  static std::shared_ptr<SkeletonData> Load(Bundle& bundle, std::string_view name);

  std::vector<Bone> bones;  // parents first
  std::vector<Slot> slots;  // in draw order
  std::map<std::string, int, std::less<>> slotIndexByName;
  std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace engine
