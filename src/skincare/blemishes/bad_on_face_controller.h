#pragma once

#include "skincare/blemishes/bad_areas_and_points_list.h"
#include "skincare/blemishes/creators.h"
#include "skincare/blemishes/current_something_bad_on_face.h"
#include "skincare/blemishes/something_bad_on_face_list.h"

namespace ribbon {

// Owns the bookkeeping of the blemishes, and has them created for each doll.
class BadOnFaceController final : public IBadOnFaceController {
 public:
  void CreateBad(Ref<SkinCareSettings> skinCareSettings) override;
  // Stops the creators and forgets the face's unused places.
  void ForgetDoll();

  void SubscribeComponent() override;
  void UnsubscribeComponent() override;

 private:
  std::vector<IGlobalSubscriber*> Parts() {
    return {this, &_badAreas, &_somethingBadOnFaceList, &_currentSomethingBad};
  }

  std::vector<std::unique_ptr<ISomethingBadOnFaceCreator>> _creatorsList;
  SomethingBadOnFaceList _somethingBadOnFaceList;
  CurrentSomethingBadOnFace _currentSomethingBad;
  BadAreasAndPointsList _badAreas;
};

}  // namespace ribbon
