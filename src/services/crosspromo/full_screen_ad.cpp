/*
 * Runs the full-screen offer window from opening to closing. Show activates the node, and
 * SetCrossPromoOffer then reports the impression and starts a routine that replaces the loading
 * animation with the picture. The base class keeps this flow, the middle class supplies the
 * turning circle, and FullScreenAd adds the scene's camera and the launch of the advertised app.
 */
#include "services/crosspromo/full_screen_ad.h"

#include "core/events/navigation_events.h"
#include "core/platform/market_settings.h"
#include "engine/draw/image.h"
#include "engine/scene/scene_fields.h"
#include "engine/tasks/clock.h"
#include "engine/ui/canvas.h"
#include "navigation/screens/scene.h"
#include "services/analytics/ltv_client.h"
#include "services/crosspromo/cross_promo_downloader.h"

namespace ribbon {
namespace {
constexpr float kPlaceholderAlpha = 0.3f;
}

void CreativeControllableFromAdMediator::DeclareFields(Fields& fields) {
  fields("crossPromoPlace", crossPromoPlace);
  fields.Method("Close", [this] { Close(); });
}

void CreativeControllableFromAdMediator::Show() { node().SetActive(true); }

void CreativeControllableFromAdMediator::SetCrossPromoOffer(std::shared_ptr<CrossPromoCreativeOffer> offer) {
  _showingPicture.Stop();
  crossPromoPlace->SetAlpha(kPlaceholderAlpha);
  StartLoadAnimation();
  // Without an offer the window stays on the dimmed placeholder with the animation running, and no
  // impression is reported.
  if (!offer) return;
  LTVClient::OnShowAds(AdsType::full_screen_cross_promotion, offer->ImagePath, offer->PackageName);
  // Moved only after OnShowAds has read the offer, and before ShowPicture, which reads the member.
  crossPromoCreativeOffer = std::move(offer);
  _showingPicture = StartRoutine(ShowPicture());
}

Task<> CreativeControllableFromAdMediator::ShowPicture() {
  const std::shared_ptr<Sprite> picture = co_await CrossPromoDownloader::ReadPicture(crossPromoCreativeOffer);
  // With no picture the placeholder and the animation stay until the window closes or gets another
  // offer.
  if (!picture) co_return;
  EndLoadAnimation();
  crossPromoPlace->SetSprite(picture);
  crossPromoPlace->SetAlpha(1);
}

void CreativeControllableFromAdMediator::Close() {
  // A repeated call finds the node inactive, so OnAdShow is raised once per show.
  if (!node().IsActiveSelf()) return;
  // Hidden before the signal, so that a handler that calls Show again is not undone.
  node().SetActive(false);
  OnAdShow();
}

void CreativeControllableFromAdMediator::OnPointerClick(const PointerEventData& eventData) {
  // This copy keeps the offer alive while the click is handled, even if the window closes and
  // OnDisable clears the member.
  const auto offer = crossPromoCreativeOffer;
  if (!offer || eventData.dragging) return;
  LTVClient::OnClickAds(AdsType::full_screen_cross_promotion, offer->ImagePath, offer->PackageName);
  OnClick();
}

void CreativeControllableFromAdMediator::OnDisable() {
  crossPromoCreativeOffer = nullptr;
  if (crossPromoPlace) crossPromoPlace->SetSprite(nullptr);
  EndLoadAnimation();
}

void CreativeControllableFromAdMediatorWithAnimation::DeclareFields(Fields& fields) {
  CreativeControllableFromAdMediator::DeclareFields(fields);
  fields("rotationSpeed", rotationSpeed);
  fields("loadingCircle", loadingCircle);
}

void CreativeControllableFromAdMediatorWithAnimation::StartRotate() {
  loadingCircle->SetEnabled(true);
  isRotating = true;
}

void CreativeControllableFromAdMediatorWithAnimation::StopRotateAndHide() {
  isRotating = false;
  if (!loadingCircle) return;
  loadingCircle->SetEnabled(false);
  loadingCircle->node().SetLocalRotation({});
}

void CreativeControllableFromAdMediatorWithAnimation::Update() {
  if (!isRotating) return;
  Node& circle = loadingCircle->node();
  // Scaled by the frame time to keep the speed steady: at 360 degrees per second, a frame of 0.02
  // s turns the circle by 7.2 degrees.
  circle.SetLocalRotation(circle.LocalRotation() - Vec3(0, 0, rotationSpeed * Clock::DeltaTime()));
}

void FullScreenAd::DeclareFields(Fields& fields) {
  CreativeControllableFromAdMediatorWithAnimation::DeclareFields(fields);
  fields("canvas", canvas);
}

void FullScreenAd::Show() {
  canvas->SetCamera(EventBus::Query(&ISceneController::CurrScene)->camera);
  CreativeControllableFromAdMediatorWithAnimation::Show();
}

void FullScreenAd::OnClick() {
  // Comes before Close, because disabling the window clears the offer.
  MarketSettings::Platform().LaunchOrInstallPackage(*crossPromoCreativeOffer);
  Close();
}

}  // namespace ribbon
