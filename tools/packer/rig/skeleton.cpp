/*
 * Turns the pieces of drawings into the slots, textures and JSON of a skeleton. ReadSlots makes
 * one slot per piece and settles its bone and colour. AddSkeleton takes a list of slots, possibly
 * from several drawings, packs the textures of each drawing once, and writes an atlas and a
 * skeleton whose sprites and slots share their names and order.
 */
#include "packer/rig/skeleton.h"

#include <fmt/format.h>

#include <algorithm>

#include "packer/base/parallel.h"
#include "packer/base/problems.h"

namespace packer {
namespace {

// Zone 0 means that the piece belongs to no colour zone.
int ZoneOf(const Attributes& piece) {
  const std::string zone = piece.Text("data-zone");
  if (zone.empty()) return 0;
  if (zone != "1" && zone != "2" && zone != "3") throw std::runtime_error("data-zone must be 1, 2 or 3");
  return std::stoi(zone);
}

void CheckZones(const Drawing& drawing, size_t color_count) {
  std::set<int> zones;
  for (const Attributes& piece : drawing.Pieces()) zones.insert(ZoneOf(piece));
  zones.erase(0);
  // Zones count from 1, so without a gap the largest equals how many there are. Zones 1 and 3
  // fail, as 3 is not 2. Several pieces may share a zone.
  if (!zones.empty() && *zones.rbegin() != std::ssize(zones)) {
    throw std::runtime_error(fmt::format("there is a gap in the zone numbers {}", fmt::join(zones, ", ")));
  }
  // ReadSlots indexes the colours by zone without a further check, and this keeps that within
  // range.
  if (zones.size() != color_count) {
    throw std::runtime_error(fmt::format("it has {} colour zones but {} colours", zones.size(), color_count));
  }
}

// The sprite records of every drawing's pieces.
std::map<DrawingPtr, Json> AddTextures(Entries& entries, Cache& cache, const std::string& name,
                                       const std::vector<Slot>& slots, double highest_density) {
  std::vector<DrawingPtr> drawings;
  for (const Slot& slot : slots) {
    // Many slots share a drawing, so each drawing is listed once, in the order of first use. That
    // order also gives the number in its texture names.
    if (std::ranges::count(drawings, slot.drawing) == 0) drawings.push_back(slot.drawing);
  }
  std::vector<std::optional<TextureSet>> sets(drawings.size());
  // The threads each fill an element of their own. The shared entries are touched only afterwards,
  // in a plain loop.
  ParallelFor(drawings.size(), [&](size_t n) {
    const Drawing& drawing = *drawings[n];
    sets[n].emplace(cache, fmt::format("pieces {} {}", highest_density, drawing.Fingerprint()),
                    drawing.Pieces().size(),
                    [&](size_t piece) { return DrawPiece(drawing, piece, highest_density); });
  });
  std::map<DrawingPtr, Json> records;
  for (size_t n = 0; n < drawings.size(); ++n) {
    records[drawings[n]] = sets[n]->AddTo(entries, fmt::format("{}.{}", name, n));
  }
  return records;
}

Json PackedSlot(const Slot& slot, const Rig& rig) {
  Json packed = {{"name", slot.name}, {"bone", slot.bone}, {"color", slot.color.Text()}};
  // A hidden slot lacks only this key. Its attachment is still listed below, so it can be shown
  // later.
  if (slot.shown) packed["attachment"] = slot.name;
  // The position undoes the bone's rest position, so that the sprite lies where it was drawn until
  // the bone moves.
  packed["attachments"].push_back(
      {{"name", slot.name}, {"sprite", slot.name}, {"position", rig.FigureOriginIn(slot.bone)}});
  return packed;
}

}  // namespace

std::vector<Color> PresetColors(const Drawing& drawing) {
  std::vector<Color> colors;
  for (const std::string& word : drawing.Root().Words("data-colors")) {
    colors.push_back(Blaming(drawing.File(), [&] { return Color::Parse(word); }));
  }
  return colors;
}

std::vector<Slot> ReadSlots(const DrawingPtr& drawing, const Rig& rig, const Tints& tints) {
  return Blaming(drawing->File(), [&] {
    if (drawing->Pieces().empty()) throw std::runtime_error("it has no pieces (top-level <g> elements)");
    CheckZones(*drawing, tints.zones.size());
    std::vector<Slot> slots;
    for (const Attributes& piece : drawing->Pieces()) {
      Slot slot;
      slot.drawing = drawing;
      // Every piece yields one slot, so the count so far is also the index of this piece.
      slot.piece = slots.size();
      slot.id = piece.Text("id");
      slot.name = slot.id.empty() ? fmt::format("piece_{}", slot.piece + 1) : slot.id;
      slot.bone = piece.Text("data-bone");
      if (!rig.HasBone(slot.bone))
        throw std::runtime_error(fmt::format("the rig has no bone \"{}\"", slot.bone));
      slot.zone = ZoneOf(piece);
      // The order matters: skin replaces the zone's colour, and the alpha comes last because both
      // assignments above it overwrite the whole colour.
      if (slot.zone > 0) slot.color = tints.zones[slot.zone - 1];
      if (piece.Text("data-tint") == "skin") slot.color = tints.skin;
      if (piece.Text("data-alpha") == "0") slot.color.a = 0;
      slots.push_back(slot);
    }
    return slots;
  });
}

void AddSkeleton(Entries& entries, Cache& cache, const std::string& name, const Rig& rig,
                 const std::vector<Slot>& slots, double highest_density) {
  const std::map<DrawingPtr, Json> records = AddTextures(entries, cache, name, slots, highest_density);
  Json sprites = Json::array(), packed_slots = Json::array();
  std::map<std::string, std::string> names_by_id;
  std::set<std::string> taken;
  for (const Slot& slot : slots) {
    // Names that differ only in case count as the same, so "Hat" and "hat" clash.
    if (!taken.insert(LowerCase(slot.name)).second) {
      throw ContentError(slot.drawing->File(), fmt::format("two slots are named \"{}\"", slot.name));
    }
    // Pieces without an id are left out, so an animation that refers to "piece_2" is refused
    // unless that is a real id.
    if (!slot.id.empty()) names_by_id[slot.id] = slot.name;
    // Slots and sprites keep the order of the list, which is the draw order.
    sprites.emplace_back(Json{{"name", slot.name}}).update(records.at(slot.drawing).at(slot.piece));
    packed_slots.push_back(PackedSlot(slot, rig));
  }
  entries[name + ".atlas.json"] = Json{{"sprites", sprites}}.dump();
  const Json skeleton = {{"atlas", name},
                         {"bones", rig.PackedBones()},
                         {"slots", packed_slots},
                         {"animations", rig.PackedAnimations(names_by_id)}};
  entries[name + ".skeleton.json"] = skeleton.dump();
}

}  // namespace packer
