#include "tour/tour.h"

namespace tour {

void TourMainMenu(Tour&) {}

}  // namespace tour
