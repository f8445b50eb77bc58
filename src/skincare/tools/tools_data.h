#pragma once

#include <memory>

#include "core/prelude.h"

namespace engine {
class Fields;
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace ribbon {

struct ToolsMoverData {
  // Of the flight back to the table, in world units per second.
  float toolReturnSpeed = 10;
  // Of the turn back to the resting angle.
  float toolRotateTimeSec = 1;

  void DeclareFields(Fields& fields);
};

struct CreatedSlotsListData {
  // Of the table's slide, in world units per second.
  int displacementSpeed = 0;

  void DeclareFields(Fields& fields);
};

// The names of the tools' pictures in a doll's atlas.
enum class DollSerializationNamesInTools {
  cotton,
  cotton_active,
  cream,
  cream_active,
  dropOfCream,
  cream_lid,
  miska_maska,
  cucumber,
  cucumber_active,
  patch,
  patch_active,
  tweazers,
  tweazer_active,
  shower
};

// Null when the atlas lacks it.
std::shared_ptr<Sprite> ToolSprite(SpriteAtlas& atlas, DollSerializationNamesInTools name);

}  // namespace ribbon
