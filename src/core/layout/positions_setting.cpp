/*
 * Reads one screen shape's layout with its five areas, and the table that holds a layout for each
 * shape.
 */
#include "core/layout/positions_setting.h"

#include "engine/assets/bundle.h"

namespace ribbon {

namespace {

// A record given by the name of its asset, or in place.
template <class T>
void DeclareArea(Fields& fields, std::string_view name, T& area) {
  // The copy starts from the present values, so an area that the file leaves out comes back with
  // its defaults.
  auto asset = std::make_shared<T>(area);
  fields(name, asset);
  // Copied by value, so two layouts that name the same asset do not share a record.
  area = *asset;
}

}  // namespace

void PositionsSetting::DeclareFields(Fields& fields) {
  fields("ratioValue", ratioValue);
  DeclareArea(fields, "mainMenuSettings", mainMenuSettings);
  DeclareArea(fields, "skinCareSettings", skinCareSettings);
  DeclareArea(fields, "globalSettings", globalSettings);
  DeclareArea(fields, "dressUpSettings", dressUpSettings);
  DeclareArea(fields, "screenShotSettings", screenShotSettings);
}

void PositionsSettings::DeclareFields(Fields& fields) {
  fields("ratio3X4", ratio3X4);
  fields("ratio9X18", ratio9X18);
  fields("ratio9X16", ratio9X16);
  fields("ratio9X20", ratio9X20);
  fields("ratio10X16", ratio10X16);
}

}  // namespace ribbon
