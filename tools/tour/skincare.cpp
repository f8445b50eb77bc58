#include "tour/tour.h"

namespace tour {

void TourSkinCare(Tour&) {}

}  // namespace tour
