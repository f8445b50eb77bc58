/*
 * Reads the artist's bones, layers and animations and converts them to the engine's measures. The
 * constructor checks the bones and indexes them by name, and the queries and the packing methods
 * rely on that index. Layers and animations stay as raw JSON, so mistakes in them surface only
 * when they are asked for or packed.
 */
#include "packer/rig/rig.h"

#include <fmt/format.h>

#include <algorithm>

#include "packer/base/problems.h"

namespace packer {
namespace {

// A hundred SVG units make one world unit and y turns upwards: (50, -200) becomes (0.5, 2).
Json WorldPoint(double x, double y) { return {Rounded(x / 100), Rounded(-y / 100)}; }

// What each value of a key is multiplied by on its way to the engine's measures.
using TrackFactors = std::map<std::string, std::vector<double>>;
// Rotation changes sign because flipping y turns clockwise into anticlockwise.
const TrackFactors kBoneTracks = {{"rotate", {-1}}, {"translate", {0.01, -0.01}}, {"scale", {1, 1}}};
const TrackFactors kSlotTracks = {{"alpha", {1}}};

// A key is its time followed by one value per factor, so the translate key [0.5, 30, 20] becomes
// [0.5, 0.3, -0.2]. Times are kept as they are; they may repeat but not go back, and none may be
// below zero.
Json PackedTracks(Json tracks, const TrackFactors& known) {
  for (auto& [kind, keys] : tracks.items()) {
    if (!known.contains(kind)) throw std::runtime_error(fmt::format("there is no track \"{}\"", kind));
    const std::vector<double>& factors = known.at(kind);
    double previous_time = 0;
    for (Json& key : keys) {
      if (key.size() != factors.size() + 1 || key[0].get<double>() < previous_time) {
        throw std::runtime_error(fmt::format("the {} key {} is malformed or out of order", kind, key.dump()));
      }
      previous_time = key[0];
      for (size_t n = 0; n < factors.size(); ++n) key[n + 1] = Rounded(key[n + 1].get<double>() * factors[n]);
    }
  }
  return tracks;
}

}  // namespace

Rig::Rig(Path file) : file_(std::move(file)), source_(ReadJson(file_)) {
  Blaming(file_, [&] {
    for (const Json& bone : source_.at("bones")) {
      const std::string name = bone.at("name"), parent = bone.value("parent", "");
      // Since a parent must already be known, the bones can't form a cycle, and walks towards the
      // root end. A bone that names itself as its parent fails here too.
      if (!parent.empty() && !HasBone(parent)) {
        throw std::runtime_error(fmt::format("bone \"{}\" must come after its parent \"{}\"", name, parent));
      }
      if (HasBone(name)) throw std::runtime_error(fmt::format("two bones are named \"{}\"", name));
      bones_[name] = {parent, bone.at("at").at(0), bone.at("at").at(1)};
    }
  });
}

// Climbs from parent to parent until it meets the ancestor or runs past a root, whose parent is
// the empty name.
bool Rig::IsAtOrBeneath(std::string bone, const std::string& ancestor) const {
  while (HasBone(bone) && bone != ancestor) bone = bones_.at(bone).parent;
  return bone == ancestor;
}

bool Rig::HasAnimation(const std::string& name) const {
  return ObjectAt(source_, "animations").contains(name);
}

bool Rig::AnimatesSlot(const std::string& slot) const {
  // The slot goes by the name that animations use, not by its packed name.
  return std::ranges::any_of(ObjectAt(source_, "animations"), [&](const Json& animation) {
    return ObjectAt(animation, "slots").contains(slot);
  });
}

size_t Rig::LayerIndex(const std::string& layer) const {
  const Json& layers = ListAt(source_, "layers");
  const auto found = std::find(layers.begin(), layers.end(), layer);
  if (found == layers.end()) throw std::runtime_error(fmt::format("the rig has no layer \"{}\"", layer));
  return found - layers.begin();
}

Json Rig::PackedBones() const {
  Json packed = Json::array();
  for (const Json& source : source_.at("bones")) {
    const Bone& bone = bones_.at(source.at("name"));
    // The source gives absolute positions, but the packed ones are relative to the parent. A bone
    // at (0, -500) under one at (0, -300) gets (0, 2). A root is measured from the figure's
    // origin.
    const Bone parent = bone.parent.empty() ? Bone{} : bones_.at(bone.parent);
    Json& entry = packed.emplace_back(Json{{"name", source.at("name")}});
    if (!bone.parent.empty()) entry["parent"] = bone.parent;
    entry["position"] = WorldPoint(bone.x - parent.x, bone.y - parent.y);
  }
  return packed;
}

// The way back from the bone's rest position to the figure's origin: for a bone at (50, -200) it
// is (-0.5, -2). The bone must exist.
Json Rig::FigureOriginIn(const std::string& bone) const {
  return WorldPoint(-bones_.at(bone).x, -bones_.at(bone).y);
}

Json Rig::PackedAnimations(const std::map<std::string, std::string>& slot_names) const {
  Json packed = Json::object();
  for (const auto& [name, animation] : ObjectAt(source_, "animations").items()) {
    try {
      packed[name] = PackedAnimation(animation, slot_names);
    } catch (const std::exception& error) {
      // Adds the file and the animation's name to errors that PackedTracks and PackedAnimation
      // raise without knowing either.
      throw ContentError(file_, fmt::format("animation \"{}\": {}", name, error.what()));
    }
  }
  return packed;
}

Json Rig::PackedAnimation(const Json& source, const std::map<std::string, std::string>& slot_names) const {
  // A missing duration reads as 0 and is refused like a negative one.
  if (source.value("duration", 0.0) <= 0) throw std::runtime_error("it needs a duration");
  Json packed = {{"duration", source.at("duration")}, {"bones", Json::object()}, {"slots", Json::object()}};
  for (const auto& [bone, tracks] : ObjectAt(source, "bones").items()) {
    if (!HasBone(bone)) throw std::runtime_error(fmt::format("there is no bone \"{}\"", bone));
    packed["bones"][bone] = PackedTracks(tracks, kBoneTracks);
  }
  for (const auto& [slot, tracks] : ObjectAt(source, "slots").items()) {
    if (!slot_names.contains(slot)) throw std::runtime_error(fmt::format("no piece has the id \"{}\"", slot));
    // Bones keep their names, while slots change from the artist's id to the packed name.
    packed["slots"][slot_names.at(slot)] = PackedTracks(tracks, kSlotTracks);
  }
  return packed;
}

}  // namespace packer
