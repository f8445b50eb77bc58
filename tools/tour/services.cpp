#include "tour/tour.h"

namespace tour {

void TourServices(Tour&) {}

}  // namespace tour
