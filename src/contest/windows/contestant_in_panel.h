#pragma once

#include "contest/contest_image_controller.h"
#include "contest/contestant.h"
#include "contest/windows/doll_detail_viewer.h"
#include "core/layout/scale_and_pos_on_start_setter.h"
#include "core/ui/loading_circle_rotation_ui.h"

namespace ribbon {

// A row of the leader board. A tap shows its picture in the viewer.
class ContestantInPanel final : public ContestDollHandler,
                                public IPointerClickHandler,
                                public IEntityDependedOnResolution {
 public:
  void Init(Contestant contestantInfo, Ref<DollDetailViewer> dollDetailViewer);
  void SetColor(bool isItMyItem) { bg->SetColor(isItMyItem ? myItemColor : defaultColor); }

  void OnPointerClick(const PointerEventData& eventData) override;
  void GetRequiredPosSettings() override { _screenWight = GetPosSettings().mainMenuSettings.screenWight; }
  void DeclareFields(Fields& fields) override;

 protected:
  void Start() override;

 private:
  Task<> InitDollPhoto(std::string url);

  Ref<Text> placement;
  Ref<Text> likes;
  Ref<Image> dollPhoto;
  // The medal behind the place.
  Ref<Image> prized;
  // By place; the last serves for all further places.
  std::vector<std::shared_ptr<Sprite>> medals;
  Ref<LoadingCircleRotationUI> loadingCircle;
  Ref<Image> bg;
  Color defaultColor;
  Color myItemColor;
  Color winnersContestantTextColor;

  Ref<DollDetailViewer> _dollDetailViewer;
  std::shared_ptr<Sprite> _fullSizeSprite;
  Contestant _contestantInfo;
  float _screenWight = 11;
};

}  // namespace ribbon
