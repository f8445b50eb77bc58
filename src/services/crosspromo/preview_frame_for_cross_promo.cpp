/*
 * Drives one cross-promotion cell. SetCrossPromoImage resets it and starts ShowPicture, which
 * turns a spinner until the download has ended and then shows the picture. Impressions are
 * reported from there or when the renderer becomes visible, with _wasSended holding back repeats
 * until the next picture.
 */
#include "services/crosspromo/preview_frame_for_cross_promo.h"

#include "core/events/navigation_events.h"
#include "core/events/services_events.h"
#include "core/platform/market_settings.h"
#include "engine/draw/image.h"
#include "engine/scene/scene_fields.h"
#include "navigation/screens/scene.h"
#include "services/analytics/ltv_client.h"
#include "services/crosspromo/cross_promo_downloader.h"

namespace ribbon {
namespace {
constexpr float kTurnSeconds = 0.6f;
}

void PreviewFrameForCrossPromo::DeclareFields(Fields& fields) {
  fields("offerSpriteRenderer", offerSpriteRenderer);
  fields("loading", loading);
}

void PreviewFrameForCrossPromo::Start() {
  _camera = EventBus::Query(&ISceneController::CurrScene)->camera;
  node().GetComponent<Renderer>()->BecameVisible().Connect(this, [this] { OnBecameVisible(); });
}

void PreviewFrameForCrossPromo::SetCrossPromoImage(bool isSetNewPicture) {
  // Stopped before the tween that it may be awaiting is killed, so that the kill cannot resume it.
  _showingPicture.Stop();
  _tween.Kill();
  offerSpriteRenderer->SetSprite(nullptr);
  ShowSpinner(false);
  if (CrossPromoOffer) _showingPicture = Routine(ShowPicture(isSetNewPicture));
}

Task<> PreviewFrameForCrossPromo::ShowPicture(bool isSetNewPicture) {
  // After a click, the exchange forces one full turn even if the picture is ready. Further turns
  // depend on the download alone, which is checked only between turns: one that ends after 0.7 s
  // is shown at about 1.2 s.
  while (std::exchange(isSetNewPicture, false) || !CrossPromoOffer->isDownloadImage) {
    ShowSpinner(true);
    // The tween is relative, so each turn has to begin from the upright position.
    loading->node().SetLocalRotation({});
    _tween =
        TweenLocalRotate(loading->node(), {0, 0, -360}, kTurnSeconds).SetRelative().SetEase(Ease::Linear);
    co_await _tween;
  }
  ShowSpinner(false);

  const std::shared_ptr<Sprite> picture = co_await CrossPromoDownloader::ReadPicture(CrossPromoOffer);
  if (!picture) co_return;
  offerSpriteRenderer->SetSprite(picture);
  _wasSended = false;
  // A cell that is already visible need not become visible again, so its new picture is reported
  // here.
  if (IsInView()) ReportImpression();
}

void PreviewFrameForCrossPromo::ShowSpinner(bool isShown) {
  loading->SetEnabled(isShown);
  offerSpriteRenderer->SetEnabled(!isShown);
}

bool PreviewFrameForCrossPromo::IsInView() const {
  // The camera is empty until Start has run.
  if (!_camera) return false;
  const Vec2 point = _camera->WorldToViewportPoint(Vec2(node().Position()));
  // The view spans 0 to 1 on both axes. Only the cell's position counts: at x = 1.02 it is out of
  // view, even if part of its picture shows.
  return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
}

// An empty cell has shown nothing.
void PreviewFrameForCrossPromo::OnBecameVisible() {
  if (loading->IsEnabled() || offerSpriteRenderer->GetSprite()) ReportImpression();
}

void PreviewFrameForCrossPromo::ReportImpression() {
  if (std::exchange(_wasSended, true)) return;
  LTVClient::OnShowAds(AdsType::grid_cross_promotion, CrossPromoOffer->ImagePath,
                       CrossPromoOffer->PackageName);
}

void PreviewFrameForCrossPromo::OnClick() {
  if (!CrossPromoOffer) return;
  MarketSettings::Platform().LaunchOrInstallPackage(*CrossPromoOffer);
  LTVClient::OnClickAds(AdsType::grid_cross_promotion, CrossPromoOffer->ImagePath,
                        CrossPromoOffer->PackageName);
  // Comes last, since SetNewOffer replaces the CrossPromoOffer that the lines above read.
  EventBus::Send(&ICrossPromoManager::SetNewOffer, this, true);
}

}  // namespace ribbon
