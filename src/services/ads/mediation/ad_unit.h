#pragma once

#include <string>

#include "core/prelude.h"
#include "core/types/ad_types.h"
#include "engine/base/signal.h"

namespace ribbon {

// One source of ads of one type. Its reports come on the main thread, and may come inside the call.
struct IAdUnit : virtual Object {
  Signal<IAdUnit*, bool /*isCorrectLoad*/> OnAdLoad;
  // A show has ended, well or not.
  Signal<AdType, bool /*isSuccess*/> OnAdShow;

  virtual AdType Type() const = 0;
  virtual float Weight() const = 0;
  virtual void LoadAd() = 0;
  virtual bool CanShowAd() const = 0;
  virtual void ShowAd() = 0;
  virtual void OnLoadFail() = 0;
};

// The base of the networks' units.
class AdUnit : public IAdUnit {
 public:
  AdUnit(float weight, std::string key) : Key(std::move(key)), _weight(weight) {}

  float Weight() const override { return _weight; }
  // A unit that keeps failing is chosen less and less, but never left out.
  void OnLoadFail() override {
    if (_weight >= 0.01f) _weight *= 0.8f;
  }

 protected:
  void ReportLoad(bool isCorrectLoad) { OnAdLoad(this, isCorrectLoad); }
  void ReportShow(bool isSuccess) { OnAdShow(Type(), isSuccess); }

  const std::string Key;

 private:
  float _weight;
};

}  // namespace ribbon
