#pragma once

#include "content/location/location_provider.h"

namespace ribbon {

// Whether the device lies within a box of latitudes and longitudes.
class ApproximateRegion {
 public:
  // Added to every coordinate, so that none is negative.
  static constexpr float kShift = 180;

  struct RegionBounds {
    constexpr RegionBounds(float north, float south, float west, float east)
        : North(north + kShift), South(south + kShift), West(west + kShift), East(east + kShift) {}

    float North, South, West, East;
  };

  static const RegionBounds russiaRegion;

  static bool IsRussia();
  static bool InRegion(const Location& location, const RegionBounds& bounds);

 private:
  // These two take shifted coordinates.
  static bool LatitudeInRegion(float lat, const RegionBounds& bounds);
  static bool LongitudeInRegion(float lon, const RegionBounds& bounds);
};

}  // namespace ribbon
