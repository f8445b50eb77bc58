#include "tour/tour.h"

namespace tour {

void TourContest(Tour&) {}

}  // namespace tour
