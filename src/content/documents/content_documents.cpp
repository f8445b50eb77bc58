/*
 * Ties the members of the download documents to their JSON keys, one `DeclareFields` for each
 * record that is read. The strings are the document format, so a renamed member must keep its key.
 */
#include "content/documents/content_documents.h"

#include "engine/data/fields.h"

namespace ribbon {

void DollResources::DeclareFields(Fields& fields) {
  fields("dollName", dollName);
  fields("releaseDate", releaseDate);
  fields("dollMainMenuNameWithVersion", dollMainMenuNameWithVersion);
  fields("dollSkinningCareNameWithVersion", dollSkinningCareNameWithVersion);
  fields("dollDressUpNameWithVersion", dollDressUpNameWithVersion);
  fields("dressUpBackgroundName", dressUpBackgroundName);
  fields("dressUpParticleName", dressUpParticleName);
  fields("additionalCategoriesList", additionalCategoriesList);
  fields("backgrounds", backgrounds);
}

void DollsResources::DeclareFields(Fields& fields) { fields("dolls", dolls); }

void AdditionalBundlesDoll::DeclareFields(Fields& fields) {
  // Inherited from the base struct, which declares no fields itself, so it has to be listed here.
  fields("folderName", folderName);
  fields("bundlesInfo", bundlesInfo);
}

void AdditionalItemsConfig::DeclareFields(Fields& fields) {
  fields("additionalParticles", additionalParticles);
  fields("additionalTextures", additionalTextures);
  fields("petsNames", petsNames);
}

}  // namespace ribbon
