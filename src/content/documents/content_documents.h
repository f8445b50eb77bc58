#pragma once

#include "core/records/bundle_info.h"

// The two documents that describe what can be downloaded.
namespace ribbon {

struct DollResources {
  // Her unique name.
  std::string dollName;
  std::string releaseDate;
  // The name is the suffix of that part's bundle. A part without a name or a version is never downloaded.
  BundleInfo dollMainMenuNameWithVersion;
  BundleInfo dollSkinningCareNameWithVersion;
  BundleInfo dollDressUpNameWithVersion;
  // Names of additional items.
  std::string dressUpBackgroundName;
  std::string dressUpParticleName;
  std::vector<std::string> additionalCategoriesList;
  std::vector<std::string> backgrounds;

  void DeclareFields(Fields& fields);
};

struct DollsResources {
  std::vector<DollResources> dolls;

  void DeclareFields(Fields& fields);
};

struct AbstractAdditionalBundleDoll {
  // The group's folder on the content server.
  std::string folderName;
};

struct AdditionalBundlesDoll : AbstractAdditionalBundleDoll {
  std::vector<BundleInfo> bundlesInfo;

  void DeclareFields(Fields& fields);
};

// One item, looked up in its group.
struct AdditionalBundleDoll : AbstractAdditionalBundleDoll {
  BundleInfo bundlesInfo;
};

struct AdditionalItemsConfig {
  AdditionalBundlesDoll additionalParticles;
  AdditionalBundlesDoll additionalTextures;
  AdditionalBundlesDoll petsNames;

  void DeclareFields(Fields& fields);
};

}  // namespace ribbon
