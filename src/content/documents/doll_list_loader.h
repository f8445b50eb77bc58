/*
 * Keeps the list of released dolls, which readers see through a reference to the stored copy.
 */
#pragma once

#include "content/documents/content_documents.h"
#include "content/documents/document_loader.h"

namespace ribbon {

struct IDollListLoader : virtual ITextLoader {
  // The dolls that have been released.
  virtual const DollsResources& dollsResources() const = 0;
};

class DollListLoader : public DocumentLoader<DollsResources>, public IDollListLoader {
 public:
  using DocumentLoader::DocumentLoader;

  const DollsResources& dollsResources() const override { return _dollsResources; }

 private:
  void OnDocument(DollsResources document) override;
  // Filters `_dollsResources` in place, so it must run after the new document is stored.
  void RemoveNotReleasedDoll();

  DollsResources _dollsResources;
};

}  // namespace ribbon
