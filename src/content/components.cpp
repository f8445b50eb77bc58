/*
 * Adds the content module's five components to the current component registry in a single call, so
 * the caller need not know their types.
 */
#include "content/components.h"

#include "content/download_manager.h"
#include "content/legacy/web_request_loader.h"
#include "content/legacy/www_loader.h"
#include "content/location/location_provider.h"
#include "content/web/web_asset_loader.h"
#include "engine/scene/component_registry.h"

namespace ribbon {

void RegisterContentComponents() {
  ComponentRegistry::Current()
      .Add<DownloadManager, WebAssetLoader, WebRequestLoader, WWWLoader, LocationProvider>();
}

}  // namespace ribbon
