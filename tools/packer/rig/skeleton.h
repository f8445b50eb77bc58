#pragma once

#include <cmath>

#include "packer/picture/thumbnail.h"
#include "packer/rig/rig.h"

namespace packer {

// One piece of a rigged drawing in its role as a slot of a skeleton.
struct Slot {
  DrawingPtr drawing;
  size_t piece = 0;
  std::string name;
  std::string id;  // What animations call it; empty if they can't.
  std::string bone;
  int zone = 0;
  Color color;
  bool shown = true;

  TintedPiece Tinted(bool is_subject = true) const { return {drawing, piece, color, is_subject}; }
};

struct Tints {
  std::vector<Color> zones;
  Color skin;
};

// The drawing's `data-colors`.
std::vector<Color> PresetColors(const Drawing& drawing);

// A slot for each piece, named by its id or else its number. Refuses unknown bones, and zones that have a gap
// or don't match the colours.
std::vector<Slot> ReadSlots(const DrawingPtr& drawing, const Rig& rig, const Tints& tints);

// Adds the skeleton and the atlas `name`. Each drawing gets textures of its own, so that the game decodes
// only what is worn.
void AddSkeleton(Entries& entries, Cache& cache, const std::string& name, const Rig& rig,
                 const std::vector<Slot>& slots, double highest_density = HUGE_VAL);

}  // namespace packer
