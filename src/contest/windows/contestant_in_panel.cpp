/*
 * Fills one leader board row and loads its picture. Init may be called again on the same row, also
 * with another contestant: it cancels the running load, sets the texts and the medal at once, and
 * starts InitDollPhoto. That gives the row a cut picture and keeps the whole one for the viewer;
 * until the whole one is there, taps are ignored.
 */
#include "contest/windows/contestant_in_panel.h"

#include <algorithm>

#include "engine/scene/scene_fields.h"

namespace ribbon {

void ContestantInPanel::Init(Contestant contestantInfo, Ref<DollDetailViewer> dollDetailViewer) {
  // An earlier picture must neither stay nor arrive beside another contestant's likes.
  CancelTasks();
  // The board refills its rows every minute. With an unchanged URL the picture stays in view
  // during the new request; only another URL blanks it.
  if (contestantInfo.PictureURL != _contestantInfo.PictureURL) {
    _fullSizeSprite = nullptr;
    dollPhoto->SetAlpha(0);
  }
  _contestantInfo = std::move(contestantInfo);
  _dollDetailViewer = std::move(dollDetailViewer);
  placement->SetText(std::to_string(_contestantInfo.Place));
  placement->SetColor(winnersContestantTextColor);
  likes->SetText(std::to_string(_contestantInfo.Score));
  // Places count from 1. With three medals, place 1 takes index 0, and place 7 is clamped to 3 and
  // takes index 2. The list must hold at least one medal.
  prized->SetSprite(medals.at(std::clamp<int>(_contestantInfo.Place, 1, std::ssize(medals)) - 1));
  prized->node().SetActive(true);
  InitDollPhoto(_contestantInfo.PictureURL).Forget();
}

// Once, when the row is made: it turns while on the screen or near it, until its picture comes.
void ContestantInPanel::Start() {
  GetRequiredPosSettings();
  if (IsOnOrNearScreen(node().Position().x, _screenWight)) {
    loadingCircle->StartRotate();
  } else {
    loadingCircle->StopRotateAndHide();
  }
}

void ContestantInPanel::OnPointerClick(const PointerEventData& eventData) {
  if (eventData.dragging || !_fullSizeSprite) return;
  _dollDetailViewer->Show();
  _dollDetailViewer->SetDatasToView(_fullSizeSprite, likes->GetText());
}

void ContestantInPanel::DeclareFields(Fields& fields) {
  fields("placement", placement);
  fields("likes", likes);
  fields("dollPhoto", dollPhoto);
  fields("prized", prized);
  fields("medals", medals);
  fields("loadingCircle", loadingCircle);
  fields("bg", bg);
  fields("defaultColor", defaultColor);
  fields("myItemColor", myItemColor);
  fields("winnersContestantTextColor", winnersContestantTextColor);
}

Task<> ContestantInPanel::InitDollPhoto(std::string url) {
  constexpr float kCutOffShare = 0.325f;
  const std::shared_ptr<Texture> picture = co_await Register(url);
  if (!picture) co_return;
  loadingCircle->StopRotateAndHide();
  const Vec2 size(picture->Size());
  // The row's picture leaves out a share of the height: for a texture 1000 high the rectangle
  // starts at y 325.
  dollPhoto->SetSprite(Sprite::Create(picture, Rect{{0, kCutOffShare * size.y}, size}));
  dollPhoto->SetColor({});
  _fullSizeSprite = Sprite::Create(picture);
}

}  // namespace ribbon
