#include "tour/tour.h"

namespace tour {

void TourWindows(Tour&) {}

}  // namespace tour
