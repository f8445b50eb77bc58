#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/collections/weighted_random_list.h"
#include "core/records/promoted_app.h"

namespace engine {
class Fields;
}

namespace ribbon {

// Another app that the game advertises.
struct PromotedOffer : PromotedApp, IHaveWeight {
  std::string Name;
  std::string ImagePath;
  std::string Platform;
  bool Safe = false;
  double W = 0;

  // Set when the request for the picture has ended, even in failure; never read from the document.
  bool isDownloadImage = false;
  std::string imageSpritePath;

  double Weight() const override { return W; }
  // Whether it may be dealt.
  virtual bool IsValid() const { return true; }
  void DeclareFields(Fields& fields);
};

// For a cell among the thumbnails.
struct CrossPromoOffer : PromotedOffer {
  // An app that is installed gets no cell.
  bool IsValid() const override;
};

// For the full screen.
struct CrossPromoCreativeOffer : PromotedOffer {};

struct CrossPromoOffersConfig {
  // Both lists are empty when the text does not parse.
  static CrossPromoOffersConfig Parse(std::string_view json);

  std::vector<std::shared_ptr<CrossPromoOffer>> ItemsList;
  std::vector<std::shared_ptr<CrossPromoCreativeOffer>> FullScreenItemsList;
};

}  // namespace ribbon
