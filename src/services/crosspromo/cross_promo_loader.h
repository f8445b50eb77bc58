#pragma once

#include "content/documents/text_loader.h"

namespace ribbon {

struct CrossPromoOffersConfig;

struct ICrossPromoLoader : virtual ITextLoader {
  // Whether any attempt has failed.
  virtual bool HasFailed() const = 0;
  // Caches the pictures of the grid's offers, now or when those arrive, if cross-promotion is switched on.
  virtual void LoadCrossPromoImages() = 0;
};

// Gets the offers from the analytics server, and hands them to those who show them.
class CrossPromoLoader : public AbstractTextLoader, public ICrossPromoLoader {
 public:
  using AbstractTextLoader::AbstractTextLoader;

  // The arguments play no part.
  void Load(const std::string&, CachingStrategy) override { RequestOffers().Forget(); }
  void OnSuccessDownload(const std::string& json) override;
  bool HasFailed() const override { return _hasFailed; }
  void LoadCrossPromoImages() override;

 private:
  Task<> RequestOffers();
  void LoadConfig(const std::string& json);

  std::shared_ptr<CrossPromoOffersConfig> _config;
  bool _hasFailed = false;
  bool _mayLoadImages = false;
};

}  // namespace ribbon
