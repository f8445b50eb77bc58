#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "services/crosspromo/creative.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace ribbon {

// A window that shows the picture of the offer that the mediation deals it. Its node is inactive between
// shows.
//
// Fields: crossPromoPlace. Methods: Close.
class CreativeControllableFromAdMediator : public Component,
                                           public ICreativeControllableFromAdMediator,
                                           public IPointerClickHandler {
 public:
  void Show() override;
  void SetCrossPromoOffer(std::shared_ptr<CrossPromoCreativeOffer> offer) override;
  void Close();

  void OnPointerClick(const PointerEventData& eventData) override;
  void DeclareFields(Fields& fields) override;

 protected:
  virtual void OnClick() = 0;
  virtual void StartLoadAnimation() = 0;
  virtual void EndLoadAnimation() = 0;
  void OnDisable() override;

  std::shared_ptr<CrossPromoCreativeOffer> crossPromoCreativeOffer;

 private:
  Task<> ShowPicture();

  Ref<Image> crossPromoPlace;
  // Stopped when the offer changes, so that a slow picture never covers a later one.
  Routine _showingPicture;
};

// Fields: loadingCircle, rotationSpeed (degrees per second, 360).
class CreativeControllableFromAdMediatorWithAnimation : public CreativeControllableFromAdMediator {
 public:
  void DeclareFields(Fields& fields) override;

 protected:
  void StartLoadAnimation() override { StartRotate(); }
  void EndLoadAnimation() override { StopRotateAndHide(); }
  void Update() override;

 private:
  void StartRotate();
  void StopRotateAndHide();

  float rotationSpeed = 360;
  Ref<Image> loadingCircle;
  bool isRotating = false;
};

// The scene's cross-promotion window. A tap leads to the advertised app.
//
// Fields: canvas.
class FullScreenAd final : public CreativeControllableFromAdMediatorWithAnimation {
 public:
  void Show() override;
  void DeclareFields(Fields& fields) override;

 private:
  void OnClick() override;

  Ref<Canvas> canvas;
};

}  // namespace ribbon
