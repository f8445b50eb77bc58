#include "content/location/approximate_region.h"

namespace ribbon {

const ApproximateRegion::RegionBounds ApproximateRegion::russiaRegion(81.843079f, 41.185272f, 19.638613f,
                                                                      -169.017f);

bool ApproximateRegion::IsRussia() {
  return LocationProvider::Enabled() && InRegion(LocationProvider::LocationInfo(), russiaRegion);
}

bool ApproximateRegion::InRegion(const Location& location, const RegionBounds& bounds) {
  return LatitudeInRegion(location.latitude + kShift, bounds) &&
         LongitudeInRegion(location.longitude + kShift, bounds);
}

bool ApproximateRegion::LatitudeInRegion(float lat, const RegionBounds& bounds) {
  return bounds.South <= lat && lat <= bounds.North;
}

bool ApproximateRegion::LongitudeInRegion(float lon, const RegionBounds& bounds) {
  if (bounds.West < bounds.East) return bounds.West <= lon && lon <= bounds.East;
  // The box crosses the 180th meridian.
  return lon < bounds.East || lon > bounds.West;
}

}  // namespace ribbon
