#include "tour/tour.h"

namespace tour {

void TourDressUp(Tour&) {}

}  // namespace tour
