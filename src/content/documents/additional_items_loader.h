/*
 * Keeps the parsed document of additional items and hands it out by a reference that callers may
 * write through; a later document replaces its contents in place.
 */
#pragma once

#include "content/documents/content_documents.h"
#include "content/documents/document_loader.h"

namespace ribbon {

struct IAdditionalItemsLoader : virtual ITextLoader {
  virtual ribbon::AdditionalItemsConfig& AdditionalItemsConfig() = 0;
};

class AdditionalItemsLoader : public DocumentLoader<AdditionalItemsConfig>, public IAdditionalItemsLoader {
 public:
  using DocumentLoader::DocumentLoader;

  ribbon::AdditionalItemsConfig& AdditionalItemsConfig() override { return _config; }

 private:
  void OnDocument(ribbon::AdditionalItemsConfig document) override { _config = std::move(document); }

  // Default-constructed, so without items, until the first document arrives.
  ribbon::AdditionalItemsConfig _config;
};

}  // namespace ribbon
