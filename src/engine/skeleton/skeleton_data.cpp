/*
 * Reads a skeleton's JSON record from a bundle and turns it into shared `SkeletonData`, where
 * bones and slots are referred to by index instead of by name. `Load` fills the plain records
 * through their `DeclareFields`, loads the atlas they name and hands both to a `Linker`. Linking
 * goes from bones to slots to animations, because the later ones look up names that the earlier
 * ones defined. Whatever the linker refuses ends in a `FormatError`. `Track::At` samples the
 * finished keys.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

#include "engine/assets/bundle.h"
#include "engine/base/errors.h"
#include "engine/draw/sprite.h"

namespace engine {
namespace {

constexpr std::size_t kMaxBones = 1000;
constexpr std::size_t kMaxSlots = 10'000;

using Keys = std::vector<std::vector<float>>;
using Indices = std::map<std::string, int, std::less<>>;

struct BoneRecord {
  std::string name, parent;
  Vec2 position;

  void DeclareFields(Fields& fields) {
    fields("name", name);
    fields("parent", parent);
    fields("position", position);
  }
};

struct AttachmentRecord {
  std::string name, sprite;
  Vec2 position;

  void DeclareFields(Fields& fields) {
    fields("name", name);
    fields("sprite", sprite);
    fields("position", position);
  }
};

struct SlotRecord {
  std::string name, bone, attachment;
  Color color;
  std::vector<AttachmentRecord> attachments;

  void DeclareFields(Fields& fields) {
    fields("name", name);
    fields("bone", bone);
    fields("color", color);
    fields("attachment", attachment);
    fields("attachments", attachments);
  }
};

struct AnimationRecord {
  struct BoneKeys {
    // Each key is a flat list with its time first, then one number for `rotate` or two for the
    // others, as `TrackOf` checks.
    Keys rotate, translate, scale;

    void DeclareFields(Fields& fields) {
      fields("rotate", rotate);
      fields("translate", translate);
      fields("scale", scale);
    }
  };
  struct SlotKeys {
    Keys alpha;

    void DeclareFields(Fields& fields) { fields("alpha", alpha); }
  };

  float duration = 0;
  std::map<std::string, BoneKeys> bones;
  std::map<std::string, SlotKeys> slots;

  void DeclareFields(Fields& fields) {
    fields("duration", duration);
    fields("bones", bones);
    fields("slots", slots);
  }
};

struct SkeletonRecord {
  std::string atlas;
  std::vector<BoneRecord> bones;
  std::vector<SlotRecord> slots;
  std::map<std::string, AnimationRecord> animations;

  void DeclareFields(Fields& fields) {
    fields("atlas", atlas);
    fields("bones", bones);
    fields("slots", slots);
    fields("animations", animations);
  }
};

// Turns names into indices, and refuses whatever doesn't add up.
class Linker {
 public:
  explicit Linker(std::string place) : _place(std::move(place)) {}

  SkeletonData Link(const SkeletonRecord& record, SpriteAtlas* atlas) {
    if (record.bones.size() > kMaxBones || record.slots.size() > kMaxSlots) Fail("too many bones or slots");
    for (const BoneRecord& bone : record.bones) AddBone(bone);
    for (const SlotRecord& slot : record.slots) AddSlot(slot, atlas);
    for (const auto& [name, animation] : record.animations) AddAnimation(name, animation);
    // This empties the linker, so each one serves for a single record.
    return std::move(_data);
  }

 private:
  [[noreturn]] void Fail(const std::string& reason) const { throw FormatError(_place + ": " + reason); }

  int IndexOf(const Indices& indices, const std::string& name) const {
    const auto found = indices.find(name);
    if (found == indices.end()) Fail("\"" + name + "\" is used before it is defined");
    return found->second;
  }

  // The new index is the count of names so far: 0, then 1. It matches the place in the vector only
  // while each `Define` goes with one `push_back`.
  void Define(Indices& indices, const std::string& name) const {
    if (!indices.emplace(name, static_cast<int>(indices.size())).second)
      Fail("\"" + name + "\" is defined twice");
  }

  // A parent must be defined first, which rules out circles.
  void AddBone(const BoneRecord& bone) {
    // The bone's own name is defined after this look-up, so a bone that names itself as parent is
    // refused too. An empty parent gives a root, with -1.
    _data.bones.push_back(
        {bone.name, bone.parent.empty() ? -1 : IndexOf(_bones, bone.parent), bone.position});
    Define(_bones, bone.name);
  }

  void AddSlot(const SlotRecord& record, SpriteAtlas* atlas) {
    SkeletonData::Slot slot{record.name, IndexOf(_bones, record.bone), record.color};
    // A fresh map for each slot: two slots may use the same attachment name, but one slot may not
    // use it twice.
    Indices attachments;
    for (const AttachmentRecord& attachment : record.attachments) {
      Define(attachments, attachment.name);
      // Without an atlas the first attachment fails here, while a skeleton whose slots have no
      // attachments still loads.
      std::shared_ptr<Sprite> sprite = atlas ? atlas->GetSprite(attachment.sprite) : nullptr;
      if (!sprite) Fail("there is no sprite \"" + attachment.sprite + "\"");
      slot.attachments.push_back({attachment.name, std::move(sprite), attachment.position});
    }
    if (!record.attachment.empty()) slot.shown = IndexOf(attachments, record.attachment);
    Define(_data.slotIndexByName, record.name);
    _data.slots.push_back(std::move(slot));
  }

  void AddAnimation(const std::string& name, const AnimationRecord& record) {
    if (record.duration < 0) Fail("\"" + name + "\" has a negative duration");
    SkeletonData::Animation& animation = _data.animations[name] = {name, record.duration};
    for (const auto& [bone, keys] : record.bones) {
      animation.bones[IndexOf(_bones, bone)] = {TrackOf(keys.rotate, 1), TrackOf(keys.translate, 2),
                                                TrackOf(keys.scale, 2)};
    }
    for (const auto& [slot, keys] : record.slots) {
      animation.slotAlphas[IndexOf(_data.slotIndexByName, slot)] = TrackOf(keys.alpha, 1);
    }
  }

  SkeletonData::Track TrackOf(const Keys& keys, std::size_t valueCount) const {
    SkeletonData::Track track;
    for (const std::vector<float>& key : keys) {
      // Checked first, since the lines below index the key without looking at its size.
      if (key.size() != 1 + valueCount) Fail("a key has too many or too few numbers");
      // Equal times pass and make a jump: at that very time `At` gives the later key's value.
      if (!track.keys.empty() && key[0] < track.keys.back().time) Fail("keys are out of order");
      // `back()` serves both kinds: {0.5, 90} becomes (90, 90) at 0.5, and {0.5, 3, 4} becomes (3,
      // 4).
      track.keys.push_back({key[0], {key[1], key.back()}});
    }
    return track;
  }

  std::string _place;
  SkeletonData _data;
  Indices _bones;
};

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::Load(Bundle& bundle, std::string_view name) {
  const std::string entry = std::string(name) + ".skeleton.json";
  SkeletonRecord record;
  if (!bundle.ReadRecord(entry, record)) return nullptr;
  const std::shared_ptr<SpriteAtlas> atlas = bundle.Load<SpriteAtlas>(record.atlas);
  return std::make_shared<SkeletonData>(Linker(bundle.PlaceOf(entry)).Link(record, atlas.get()));
}

// Holds the first value before the first key and the last value after the last. Between 0 at time
// 0 and 10 at time 1, time 0.25 gives a weight of 0.15625 and so 1.5625.
Vec2 SkeletonData::Track::At(float time, Vec2 withoutKeys) const {
  if (keys.empty()) return withoutKeys;
  // The first key strictly later than `time`, so the two times below differ and the division can't
  // be by zero, even where keys share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = next[-1];
  if (next == keys.end()) return last.value;
  const float t = (time - last.time) / (next->time - last.time);
  return last.value + (next->value - last.value) * (t * t * (3 - 2 * t));
}

}  // namespace engine
