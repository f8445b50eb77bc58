/*
 * Turns downloaded JSON into a typed record, using the same parser to check the text and to hand
 * the record to the subclass.
 */
#pragma once

#include "content/documents/text_loader.h"
#include "engine/base/strings.h"
#include "engine/data/records.h"

namespace ribbon {

// The loader of a JSON document that is read into the record `Document`.
template <class Document>
class DocumentLoader : public AbstractTextLoader {
 public:
  using AbstractTextLoader::AbstractTextLoader;

  void OnSuccessDownload(const std::string& json) override {
    // Parsed before the base class marks the load as successful, so a throw here leaves that mark
    // unset.
    Document document = Parse(json);
    AbstractTextLoader::OnSuccessDownload(json);
    OnDocument(std::move(document));
  }

 protected:
  virtual void OnDocument(Document document) = 0;

  // The record is thrown away; only whether parsing throws matters.
  DocumentCheck Check() const override {
    return [](const std::string& json) { Parse(json); };
  }

 private:
  static Document Parse(const std::string& json) {
    return FromJson<Document>(json, SimpleName(typeid(Document)));
  }
};

}  // namespace ribbon
