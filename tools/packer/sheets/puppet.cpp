/*
 * Reads packed atlases and skeletons back and draws them with cairo, undoing the change of
 * measures made when packing. For each visible slot, Puppet::Draw walks the pen down the chain of
 * bones, moves it to the attachment and lets SpriteReader paint the sprite there. Textures are
 * decoded on first use and kept by the reader, which refers to the entries, so these must outlive
 * it.
 */
#include "packer/sheets/puppet.h"

#include "packer/sound/signal.h"

namespace packer {
namespace {

// Value number `index` (from 1) of a track at that time.
double Sample(const Json& tracks, const std::string& kind, size_t index, double time, double otherwise) {
  Json points;
  for (const Json& key : ListAt(tracks, kind)) points.push_back({key[0], key[index]});
  return points.empty() ? otherwise : Curve(points).At(time);
}

// Back from world units with y up to SVG units with y down.
void MoveTo(cairo_t* pen, double world_x, double world_y) {
  cairo_translate(pen, 100 * world_x, -100 * world_y);
}

}  // namespace

std::map<std::string, Json> SpriteReader::Atlas(const std::string& name) const {
  const Json atlas = Json::parse(entries_.at(name + ".atlas.json"));
  std::map<std::string, Json> sprites;
  for (const Json& sprite : atlas.at("sprites")) sprites[sprite.at("name")] = sprite;
  return sprites;
}

Image SpriteReader::Pixels(const Json& sprite) {
  const std::string texture = sprite.at("texture");
  if (!textures_.contains(texture)) textures_[texture] = Image::FromPng(entries_.at(texture));
  const Json& rect = sprite.at("rect");
  return textures_[texture].Cropped({rect[0], rect[1], rect[2], rect[3]});
}

void SpriteReader::Draw(cairo_t* pen, const Json& sprite, Color tint) {
  Image pixels = Pixels(sprite);
  pixels.Multiply(tint);
  // Offset and pivot are in pixels, hence the scaling before the surface is placed. At 200 pixels
  // per unit the scale is 0.5, so an offset of 10 and a pivot of 60 put the corner at -25 SVG
  // units.
  const auto corner = [&](int axis) {
    return sprite["offset"][axis].get<double>() - sprite["pivot"][axis].get<double>();
  };
  const double scale = 100 / sprite.at("pixelsPerUnit").get<double>();
  cairo_save(pen);
  cairo_scale(pen, scale, scale);
  cairo_set_source_surface(pen, pixels.Surface(), corner(0), corner(1));
  cairo_paint(pen);
  cairo_restore(pen);
}

Puppet::Puppet(const Entries& entries, const std::string& name)
    : reader_(entries),
      skeleton_(Json::parse(entries.at(name + ".skeleton.json"))),
      sprites_(reader_.Atlas(skeleton_.at("atlas"))) {
  for (const Json& bone : skeleton_.at("bones")) bones_[bone.at("name")] = bone;
}

void Puppet::EnterBone(cairo_t* pen, const std::string& name, const Json& animation, double time) const {
  const Json& bone = bones_.at(name);
  // Parents first, since each bone's movement is measured in the axes of its parent.
  if (bone.contains("parent")) EnterBone(pen, bone.at("parent"), animation, time);
  const Json& tracks = ObjectAt(ObjectAt(animation, "bones"), name);
  MoveTo(pen, bone["position"][0], bone["position"][1]);
  // Comes before the rotation, so that a bone's own turn doesn't change the direction in which it
  // moves.
  MoveTo(pen, Sample(tracks, "translate", 1, time, 0), Sample(tracks, "translate", 2, time, 0));
  // Packed angles run anticlockwise but cairo's run clockwise here: the artist's 30 was packed as
  // -30 and is 30 again.
  cairo_rotate(pen, -Sample(tracks, "rotate", 1, time, 0) * kTurn / 360);
  // cairo gives up on a scale of zero, which a blink has.
  const auto scale = [&](size_t axis) {
    const double value = Sample(tracks, "scale", axis, time, 1);
    return std::abs(value) < 0.02 ? 0.02 : value;
  };
  cairo_scale(pen, scale(1), scale(2));
}

void Puppet::Draw(cairo_t* pen, const Pose& pose) {
  const Json& animation = ObjectAt(Animations(), pose.animation);
  for (const Json& slot : skeleton_.at("slots")) {
    const std::string name = slot.at("name");
    // The pose has the last word; otherwise a slot is visible if it was packed with an attachment.
    if (!(pose.shown.contains(name) ? pose.shown.at(name) : slot.contains("attachment"))) continue;
    Color tint = Color::Parse(slot.at("color"));
    const Json& tracks = ObjectAt(ObjectAt(animation, "slots"), name);
    // An alpha track replaces the alpha of the slot's colour and isn't multiplied by it.
    tint.a = static_cast<uint8_t>(255 * Sample(tracks, "alpha", 1, pose.time, tint.a / 255.0));
    const Json& attachment = slot.at("attachments").at(0);
    cairo_save(pen);
    EnterBone(pen, slot.at("bone"), animation, pose.time);
    MoveTo(pen, attachment["position"][0], attachment["position"][1]);
    reader_.Draw(pen, sprites_.at(attachment.at("sprite")), tint);
    cairo_restore(pen);
  }
}

}  // namespace packer
