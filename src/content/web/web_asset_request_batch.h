#pragma once

#include "content/web/routine_queue.h"
#include "content/web/web_asset_request.h"

namespace ribbon {

// Runs requests, only so many at a time. Get one from `WebAssetLoader::Batch`; it may be run again.
class WebAssetRequestBatch : public std::enable_shared_from_this<WebAssetRequestBatch> {
 public:
  explicit WebAssetRequestBatch(unsigned maxActive) : _queue(std::make_shared<RoutineQueue>(maxActive)) {}

  // A request that is added to a running batch joins it.
  WebAssetRequestBatch& Add(std::shared_ptr<WebAssetRequest> request);
  WebAssetRequestBatch& OnComplete(Ref<Object> owner, std::function<void()> callback);
  RunHandle<void> Run() { return RunHandle(Start()); }

  bool Busy() const { return _queue->Busy(); }
  bool Started() const { return _started; }

 private:
  Task<> Start();

  std::shared_ptr<RoutineQueue> _queue;
  Signal<> _actionOnComplete;
  bool _started = false;
};

}  // namespace ribbon
