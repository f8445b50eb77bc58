#pragma once

#include "content/documents/document_loader.h"

namespace ribbon {

struct ContestConfig {
  int weekNumber = 0;
  // The bundle name of that week's prize pet.
  std::string prise;

  void DeclareFields(Fields& fields);
};

struct ContestConfigs {
  std::vector<ContestConfig> configs;

  void DeclareFields(Fields& fields);
};

struct IContestConfigLoader : virtual ITextLoader {
  virtual const ContestConfigs& ContestConfig() const = 0;
};

// Hands the list of prizes to the contest controller, as soon as there is one.
class ContestConfigLoader : public DocumentLoader<ContestConfigs>, public IContestConfigLoader {
 public:
  using DocumentLoader::DocumentLoader;

  const ContestConfigs& ContestConfig() const override { return _contestConfig; }

 private:
  void OnDocument(ContestConfigs document) override;

  ContestConfigs _contestConfig;
};

}  // namespace ribbon
