/*
 * Plays one animation at a time on a tree of bones and draws what each slot shows. SetAnimation
 * starts a track and Advance moves its time. Pose samples the tracks and blends in the pose that
 * ClearTrack held, Place turns the result into one transform per bone, and Bounds and Draw put the
 * slots' attachments on those. The current animation and attachments are pointers into the shared
 * SkeletonData, which must outlive them.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/base/errors.h"
#include "engine/draw/sprite_painting.h"

namespace engine {
namespace {

constexpr float kCrossFadeSeconds = 0.2f;

// Moves only the origin, in the bone's space: a bone at (10, 0) scaled by 2 puts an attachment at
// (3, 0) at (16, 0).
Affine PlacementOf(const SkeletonData::Attachment& attachment, Affine bone) {
  bone.origin = bone * attachment.position;
  return bone;
}

[[noreturn]] void ThrowMissing(const std::string& kind, std::string_view name) {
  throw KeyNotFoundError("the skeleton has no " + kind + " \"" + std::string(name) + "\"");
}

}  // namespace

Slot::Slot(const SkeletonData::Slot& data)
    : _data(data),
      _attachment(data.shown < 0 ? nullptr : &data.attachments[data.shown]),
      _color(data.color) {}

void Slot::SetAttachment(std::string_view name) {
  const auto found = std::ranges::find(_data.attachments, name, &SkeletonData::Attachment::name);
  if (found == _data.attachments.end()) ThrowMissing("attachment", name);
  _attachment = &*found;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
  for (const SkeletonData::Slot& slot : _data->slots) _slots.push_back(std::make_unique<Slot>(slot));
}

Skeleton::~Skeleton() {
  // A caller may still hold the entry, and nothing will advance it any more.
  if (_entry) _entry->_isComplete = true;
}

std::vector<Ref<Slot>> Skeleton::Slots() const {
  std::vector<Ref<Slot>> slots;
  for (const auto& slot : _slots) slots.push_back(slot.get());
  return slots;
}

Ref<Slot> Skeleton::FindSlot(std::string_view name) const {
  const auto found = _data->slotIndexByName.find(name);
  return found == _data->slotIndexByName.end() ? nullptr : _slots[found->second].get();
}

void Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
  const Ref<Slot> found = FindSlot(slot);
  if (!found) ThrowMissing("slot", slot);
  found->SetAttachment(attachment);
}

std::shared_ptr<TrackEntry> Skeleton::SetAnimation(std::string_view name, bool isLooping) {
  const auto found = _data->animations.find(name);
  if (found == _data->animations.end()) ThrowMissing("animation", name);
  // Comes after the lookup, so an unknown name leaves the current animation playing.
  ClearTrack();
  _animation = &found->second;
  _entry = std::make_shared<TrackEntry>();
  _entry->_name = _animation->name;
  _entry->_isLooping = isLooping;
  return _entry;
}

void Skeleton::ClearTrack() {
  if (!_entry) return;
  // Taken first, since Pose needs the animation and time that are cleared below. A fade cut short
  // is held as it looks, so the next one starts without a jump; until then _time stays 0 and this
  // pose shows in full.
  _heldPose = Pose();
  _entry->_isComplete = true;
  _entry.reset();
  _animation = nullptr;
  _time = 0;
}

void Skeleton::Advance(float seconds) {
  if (!_entry) return;
  _time += std::max(seconds, 0.f);
  // A looping entry too is complete after its first pass, yet plays on.
  if (_time >= _animation->duration) _entry->_isComplete = true;
}

float Skeleton::AnimationTime() const {
  const double duration = _animation->duration;
  // Five seconds into a two-second animation this is 1 when looping and 2 otherwise. A zero
  // duration must not reach fmod, which would give NaN.
  return _entry->_isLooping && duration > 0 ? std::fmod(_time, duration) : std::min(_time, duration);
}

std::vector<Skeleton::BonePose> Skeleton::Pose() const {
  std::vector<BonePose> pose(_data->bones.size());
  if (_animation) {
    const float time = AnimationTime();
    for (const auto& [bone, tracks] : _animation->bones) {
      pose[bone] = {tracks.translate.At(time, {}), tracks.rotate.At(time, {}).x,
                    tracks.scale.At(time, {1, 1})};
    }
  }
  // Uses the unwrapped time, so a short loop does not fade again. At 0.05 seconds the held pose
  // weighs 0.75.
  const float held = 1 - _time / kCrossFadeSeconds;
  for (std::size_t i = 0; held > 0 && i < _heldPose.size(); ++i) {
    pose[i].shift += (_heldPose[i].shift - pose[i].shift) * held;
    // Takes the short way round: with 350 held and 10 wanted, the remainder of 340 is -20, so half
    // weight gives 0, not 180.
    pose[i].rotation += std::remainder(_heldPose[i].rotation - pose[i].rotation, 360.f) * held;
    pose[i].scale += (_heldPose[i].scale - pose[i].scale) * held;
  }
  return pose;
}

std::vector<Affine> Skeleton::Place(const std::vector<BonePose>& pose) const {
  std::vector<Affine> placed;
  placed.reserve(pose.size());
  for (std::size_t i = 0; i < pose.size(); ++i) {
    const SkeletonData::Bone& bone = _data->bones[i];
    const Affine local = Affine::Of(bone.position + pose[i].shift, pose[i].rotation, pose[i].scale);
    // Parents must come before their children in the data, or placed[bone.parent] would not exist
    // yet.
    placed.push_back(bone.parent < 0 ? local : placed[bone.parent] * local);
  }
  return placed;
}

Rect Skeleton::Bounds() const { return BoundsOf(Place(Pose())); }

Rect Skeleton::SetupBounds() const { return BoundsOf(Place(std::vector<BonePose>(_data->bones.size()))); }

Rect Skeleton::BoundsOf(const std::vector<Affine>& bones) const {
  Rect bounds;
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    const SkeletonData::Attachment* attachment = _slots[i]->Attachment();
    if (!attachment) continue;
    const Rect box =
        PlacementOf(*attachment, bones[_data->slots[i].bone]) * attachment->sprite->TrimmedBounds();
    bounds = bounds.IsEmpty() ? box : bounds.Union(box);
  }
  return bounds;
}

// A square about the origin for the worst case over all animations and attachments, shown or not.
// If a root scales up to 2 and its child lies 10 away with shifts up to 5, the child reaches (10 +
// 5) * 2 = 30; a picture extending 4 from it adds 4 * 2, giving 38.
Rect Skeleton::Reach() const {
  const auto length = [](Vec2 v) { return std::hypot(v.x, v.y); };
  // Each bone's furthest distance from the origin, and its largest scale, whichever way the bones turn.
  std::vector<float> distances, scales;
  for (const SkeletonData::Bone& bone : _data->bones) {
    float shift = 0, scale = 1;
    for (const auto& [name, animation] : _data->animations) {
      // One scale is pushed per bone, so scales.size() is the current bone's index.
      const auto tracks = animation.bones.find(static_cast<int>(scales.size()));
      if (tracks == animation.bones.end()) continue;
      for (const auto& key : tracks->second.translate.keys) shift = std::max(shift, length(key.value));
      for (const auto& key : tracks->second.scale.keys)
        scale = std::max({scale, std::abs(key.value.x), std::abs(key.value.y)});
    }
    const float outer = bone.parent < 0 ? 1 : scales[bone.parent];
    distances.push_back((bone.parent < 0 ? 0 : distances[bone.parent]) +
                        (length(bone.position) + shift) * outer);
    scales.push_back(outer * scale);
  }
  float radius = 0;
  for (const SkeletonData::Slot& slot : _data->slots) {
    for (const SkeletonData::Attachment& attachment : slot.attachments) {
      const Rect box = attachment.sprite->TrimmedBounds();
      const float furthest = length(attachment.position + box.Center()) + length(box.Size()) / 2;
      radius = std::max(radius, distances[slot.bone] + furthest * scales[slot.bone]);
    }
  }
  return {Vec2(-radius), Vec2(radius)};
}

void Skeleton::Draw(Painter& painter, const Affine& toWorld, Color tint) const {
  const std::vector<Affine> bones = Place(Pose());
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    const SkeletonData::Attachment* attachment = _slots[i]->Attachment();
    if (!attachment) continue;
    Color color = _slots[i]->GetColor();
    if (_animation) {
      const auto alpha = _animation->slotAlphas.find(static_cast<int>(i));
      // An alpha track replaces the slot's own alpha, and at once: it takes no part in the
      // cross-fade.
      if (alpha != _animation->slotAlphas.end()) color.a = alpha->second.At(AnimationTime(), Vec2(color.a)).x;
    }
    const Affine placement = PlacementOf(*attachment, toWorld * bones[_data->slots[i].bone]);
    DrawSprite(painter, *attachment->sprite, placement, {color * tint});
  }
}

}  // namespace engine
