#pragma once

#include "dressup/thumbnails/frame.h"
#include "engine/tween/tween.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace ribbon {

struct CrossPromoOffer;

// A cell of the thumbnail list that offers another app. A renderer on its own node tells it when it comes
// into view; each picture counts as seen once.
//
// Fields: offerSpriteRenderer, loading.
class PreviewFrameForCrossPromo : public Frame {
 public:
  // Its cell.
  Ref<Node> Parent;
  // None when every listed app is installed.
  std::shared_ptr<ribbon::CrossPromoOffer> CrossPromoOffer;

  // Shows the offer's picture, after the spinner: that turns until the picture is cached, and with
  // `isSetNewPicture` at least once.
  void SetCrossPromoImage(bool isSetNewPicture);

  void OnClick() override;
  void DeclareFields(Fields& fields) override;

 private:
  void Start() override;
  Task<> ShowPicture(bool isSetNewPicture);
  void ShowSpinner(bool isShown);
  bool IsInView() const;
  void OnBecameVisible();
  void ReportImpression();

  Ref<Image> offerSpriteRenderer;
  Ref<Renderer> loading;
  Ref<Camera> _camera;
  // Stopped when the offer changes, so that a slow picture never covers a later one.
  Routine _showingPicture;
  Tween _tween;
  bool _wasSended = false;
};

}  // namespace ribbon
