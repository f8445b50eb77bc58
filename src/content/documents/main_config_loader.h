#pragma once

#include "content/documents/document_loader.h"
#include "core/records/main_game_config.h"

namespace ribbon {

struct IMainConfigLoader : virtual ITextLoader {
  // Empty until it has arrived.
  virtual const MainGameConfig& MainConfig() const = 0;
  // What the next start compares with: this run's, but with the earlier versions of the given documents,
  // whose cached copies did not get as far as this run's.
  virtual MainGameConfig ConfigToStore(const std::vector<std::string>& outdatedDocuments) const = 0;
};

// Loads the main configuration, and marks the documents whose version is not the stored one.
class MainConfigLoader : public DocumentLoader<MainGameConfig>, public IMainConfigLoader {
 public:
  using DocumentLoader::DocumentLoader;

  const MainGameConfig& MainConfig() const override { return _mainConfig; }
  MainGameConfig ConfigToStore(const std::vector<std::string>& outdatedDocuments) const override;

 private:
  void OnDocument(MainGameConfig document) override;

  MainGameConfig _mainConfig;
  MainGameConfig _configFromPlayerPrefs;
};

}  // namespace ribbon
