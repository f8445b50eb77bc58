#pragma once

#include "services/ads/mediation/provider.h"
#include "services/crosspromo/creative_handler.h"

namespace ribbon {

// Lets the mediation treat the game's own cross-promotion as one more network, which is always ready.
class CrossPromoProvider final : public IProvider {
 public:
  CrossPromoProvider(Ref<ICreative> creative, float weight);
  CrossPromoProvider(Ref<ICreativeControllableFromAdMediator> creative, float weight, CreativeOffers offers);

  void Initialize() override { ReportStarted(); }
};

// For a creative that chooses what it shows.
class CreativeUnit : public IAdUnit {
 public:
  CreativeUnit(Ref<ICreative> creative, float weight);

  // Stops listening to the creative.
  void Dispose() { _creative->OnAdShow.Disconnect(this); }

  AdType Type() const override { return AdType::FullScreenCrossPromo; }
  float Weight() const override { return _weight; }
  void LoadAd() override { OnAdLoad(this, true); }
  bool CanShowAd() const override { return true; }
  void ShowAd() override { _creative->Show(); }
  void OnLoadFail() override;

 private:
  const Ref<ICreative> _creative;
  const float _weight;
};

// Deals the creative an offer for each show. With none to deal, the show ends at once.
class CreativeUntControllableFromAdMediator final : public CreativeUnit {
 public:
  CreativeUntControllableFromAdMediator(Ref<ICreativeControllableFromAdMediator> creative, float weight,
                                        CreativeOffers offers);

  void ShowAd() override;

 private:
  const Ref<ICreativeControllableFromAdMediator> _controllable;
  CreativeHandler _creativeHandler;
};

}  // namespace ribbon
