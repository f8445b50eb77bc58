#pragma once

#include "engine/base/ref.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

class Painter;

// One place in a skeleton's draw order. It lives as long as its skeleton.
class Slot final : public Object {
 public:
  explicit Slot(const SkeletonData::Slot& data);

  const std::string& Name() const { return _data.name; }
  bool HasAttachment() const { return _attachment != nullptr; }
  // Null when it shows none.
  const SkeletonData::Attachment* Attachment() const { return _attachment; }
  // Throws `KeyNotFoundError` when the slot has no such attachment.
  void SetAttachment(std::string_view name);
  void ClearAttachment() { _attachment = nullptr; }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }

 private:
  const SkeletonData::Slot& _data;
  const SkeletonData::Attachment* _attachment;
  Color _color;
};

// One playing of an animation.
class TrackEntry {
 public:
  const std::string& AnimationName() const { return _name; }
  // Once it has played through, or has been replaced or cleared: nobody waits for it in vain.
  bool IsComplete() const { return _isComplete; }

 private:
  friend class Skeleton;

  std::string _name;
  bool _isLooping = false;
  bool _isComplete = false;
};

// One figure: what its slots show, and the animation on its one track. Poses are worked out only when needed.
class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  ~Skeleton();

  // In draw order.
  std::vector<Ref<Slot>> Slots() const;
  // Empty when there is none.
  Ref<Slot> FindSlot(std::string_view name) const;
  // Throws `KeyNotFoundError` when the slot or the attachment is missing.
  void SetAttachment(std::string_view slot, std::string_view attachment);

  // Fades over from the present pose. Throws `KeyNotFoundError` for an unknown name.
  std::shared_ptr<TrackEntry> SetAnimation(std::string_view name, bool isLooping);
  // Null when nothing plays.
  const std::shared_ptr<TrackEntry>& CurrentEntry() const { return _entry; }
  // The figure stands still as it is.
  void ClearTrack();
  void Advance(float seconds);

  // The box around the shown attachments, as they are posed now and in the set-up pose.
  Rect Bounds() const;
  Rect SetupBounds() const;
  // A box that no outfit leaves in any animation, so that a figure off the screen need not even be posed.
  Rect Reach() const;

  void Draw(Painter& painter, const Affine& toWorld, Color tint) const;

 private:
  struct BonePose {
    Vec2 shift;
    float rotation = 0;
    Vec2 scale{1, 1};
  };

  std::vector<BonePose> Pose() const;
  std::vector<Affine> Place(const std::vector<BonePose>& pose) const;
  Rect BoundsOf(const std::vector<Affine>& bones) const;
  float AnimationTime() const;

  std::shared_ptr<const SkeletonData> _data;
  std::vector<std::unique_ptr<Slot>> _slots;
  std::shared_ptr<TrackEntry> _entry;
  const SkeletonData::Animation* _animation = nullptr;
  double _time = 0;
  std::vector<BonePose> _heldPose;  // what the animation fades over from; empty for the set-up pose
};

}  // namespace engine
