/*
 * Checks how an ad unit is chosen, from merging the settings to picking what is shown. The first
 * test joins the server's weights with the keys, the second draws units for loading many times and
 * compares the shares, and the last two cover the weight lost by failed loads and the order of
 * fallback at show time. The fake units answer a load at once, and the tests decide whether they
 * can show.
 */
#include "engine/data/records.h"
#include "services/ads/mediation/ad_unit_selector.h"
#include "support/engine_test.h"

namespace ribbon {
namespace {

using namespace testing;
using enum AdType;

// LoadAd reports success inside the call, so a request that is given this unit needs no waiting.
// Tests flip canShow to take a unit out of the choice.
struct FakeUnit : AdUnit {
  FakeUnit(AdType type, float weight) : AdUnit(weight, ""), type(type) {}

  AdType Type() const override { return type; }
  void LoadAd() override { ReportLoad(true); }
  bool CanShowAd() const override { return canShow; }
  void ShowAd() override {}

  AdType type;
  bool canShow = true;
};

struct FakeProvider : IProvider {
  void Initialize() override {}
  void Add(AdType type, float weight) { _units.push_back(std::make_unique<FakeUnit>(type, weight)); }
};

using AdChoice = support::EngineTest;

// AppLovin comes last in the config but first in the result, because its key entry comes first. A
// network that is disabled (Vungle) or has no config entry (CrossPromo) drops out without an
// error. Of GoogleAdMob's interstitial entries the misspelled one is an error, and the first
// readable one wins, giving weight 2 and not 7. A missing unit key is reported, but the unit stays
// with an empty key.
TEST_F(AdChoice, KeysGiveTheOrderAndTheServerTheWeights) {
  const auto config = FromJson<AdProvidersConfig>(R"({"configs": [
    {"adProvider": "Future", "isEnabled": true},
    {"adProvider": "GoogleAdMob", "isEnabled": true, "adUnits": [{"adType": "interstitial", "weight": 9},
      {"adType": "Interstitial", "weight": 2}, {"adType": "Interstitial", "weight": 7}]},
    {"adProvider": "Vungle", "isEnabled": false, "adUnits": [{"adType": "Rewarded", "weight": 1}]},
    {"adProvider": "AppLovin", "isEnabled": true, "adUnits": [{"adType": "Interstitial", "weight": 3}]}]})",
                                                  "config");
  const auto keys = FromJson<AdProvidersSettings>(R"({"providerKeys": [
    {"adProvider": 2, "mainKey": "m",
     "units": [{"adType": "Rewarded", "key": "r"}, {"adType": "Interstitial", "key": "i"}]},
    {"adProvider": "Vungle", "units": [{"adType": "Rewarded", "key": "v"}]},
    {"adProvider": "CrossPromo"},
    {"adProvider": "GoogleAdMob", "units": [{"adType": "Interstitial"}]}]})",
                                                  "keys");
  EXPECT_THAT(
      ProvidersInfoMerger::MergeConfigs(config.configs, keys.providerKeys),
      ElementsAre(FieldsAre(AdProvider::AppLovin, "m", ElementsAre(FieldsAre(Interstitial, 3, "i"))),
                  FieldsAre(AdProvider::GoogleAdMob, "", ElementsAre(FieldsAre(Interstitial, 2, "")))));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Cannot parse enum AdProvider"), HasSubstr("interstitial"),
                                        "Don't have in config AppLovin Rewarded",
                                        "Don't set key GoogleAdMob Interstitial"));
}

TEST_F(AdChoice, UnitsAreDrawnByWeightAndSubstitutesCountWithTheirShare) {
  auto provider = std::make_unique<FakeProvider>();
  provider->Add(Interstitial, 2);
  provider->Add(Rewarded, 2.5);
  provider->Add(FullScreenCrossPromo, 5);
  Providers providers;
  providers.push_back(std::move(provider));
  // The 50 and 10 are percentages applied to substitutes. For Rewarded the weights are 2.5 of its
  // own, 2 * 50% = 1 for Interstitial and 5 * 10% = 0.5 for FullScreenCrossPromo, 4 in all, hence
  // 0.625, 0.25 and 0.125. For Interstitial they are 2 and 0.5, and Rewarded never stands in for
  // it.
  const AdUnitSelector selector([&]() -> const Providers& { return providers; }, 50, 10);

  const std::pair<AdType, std::map<AdType, double>> rows[] = {
      {Interstitial, {{Interstitial, 0.8}, {FullScreenCrossPromo, 0.2}}},
      {Rewarded, {{Interstitial, 0.25}, {Rewarded, 0.625}, {FullScreenCrossPromo, 0.125}}},
      {FullScreenCrossPromo, {{FullScreenCrossPromo, 1}}}};
  for (const auto& [wanted, shares] : rows) {
    // With 5000 draws the standard deviation at a share of 0.625 is about 0.007, so the tolerance
    // of 0.025 rarely fails by chance.
    constexpr int kDraws = 5000;
    std::map<AdType, double> drawn;
    for (int i = 0; i < kDraws; ++i) drawn[selector.GetAdUnitForLoad(wanted)->Type()] += 1.0 / kDraws;
    // The size is compared before the loop below, since drawn[type] would insert a missing type
    // and hide the difference.
    EXPECT_EQ(drawn.size(), shares.size());
    for (const auto& [type, share] : shares) EXPECT_NEAR(drawn[type], share, 0.025) << EnumName(wanted);
  }
  // A known type without units gives null, while a value outside the known types throws.
  EXPECT_EQ(selector.GetAdUnitForLoad(Banner), nullptr);
  EXPECT_THROW(selector.GetAdUnitForLoad(AdType{3}), OutOfRangeError);
}

TEST_F(AdChoice, AFailingUnitLosesWeightDownToAFloor) {
  FakeUnit unit(Interstitial, 1);
  unit.OnLoadFail();
  EXPECT_FLOAT_EQ(unit.Weight(), 0.8f);
  // Shrinking by 0.8 for all 101 failures would leave about 1.6e-10. The lower bound therefore
  // proves that the loss stops and the unit keeps a small chance of being drawn.
  for (int i = 0; i < 100; ++i) unit.OnLoadFail();
  EXPECT_THAT(unit.Weight(), AllOf(Lt(0.01f), Ge(0.008f)));
}

TEST_F(AdChoice, AShowFallsBackToTheNextBest) {
  // The requests keep pointers to these units, so the array is declared first and outlives them.
  // Its order is also the order in which the loop below switches the units off.
  FakeUnit units[] = {{Rewarded, 1}, {Interstitial, 1}, {FullScreenCrossPromo, 1}};
  AdRequests requests;
  for (FakeUnit& unit : units) {
    (requests[unit.type] = std::make_unique<AdRequest>(nullptr))->LoadAdUnit(&unit);
  }
  // Each row has one more unit that cannot show.
  const std::optional<AdType> rows[][2] = {{Rewarded, Interstitial},
                                           {Interstitial, Interstitial},
                                           {FullScreenCrossPromo, FullScreenCrossPromo},
                                           {std::nullopt, std::nullopt}};
  const auto shownFor = [&](AdType wanted) {
    const IAdRequest* request = AdUnitSelector::GetAdUnitForShow(wanted, requests);
    return request ? std::optional(request->AdUnit()->Type()) : std::nullopt;
  };
  // The losses add up: row 0 has all units, row 1 lacks Rewarded, row 2 also Interstitial, and in
  // row 3 nothing can show, so the request is null.
  for (int row = 0; row < 4; ++row) {
    if (row > 0) units[row - 1].canShow = false;
    EXPECT_EQ(shownFor(Rewarded), rows[row][0]) << row;
    EXPECT_EQ(shownFor(Interstitial), rows[row][1]) << row;
  }
}

}  // namespace
}  // namespace ribbon
