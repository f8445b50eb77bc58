#pragma once

#include "contest/contest_image_controller.h"
#include "contest/windows/panels.h"
#include "engine/draw/image.h"

namespace ribbon {

// The picture that the player has sent this week.
class SendDollAfterChooseDoll final : public Subscribed<Panel>,
                                      public ISendDollAfterChooseDoll,
                                      public IHaveContestDollImage {
 public:
  Task<> RegisterInImageHandler(std::string requaredImageURL) override;
  void DeclareFields(Fields& fields) override;

 private:
  void OnDisable() override;

  Ref<Image> dollImage;
};

}  // namespace ribbon
