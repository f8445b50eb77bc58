/*
 * Feeds requests into a queue of limited width and signals once the queue has run dry; requests
 * added before the start wait there.
 */
#include "content/web/web_asset_request_batch.h"

#include "engine/tasks/waits.h"

namespace ribbon {
namespace {

Task<> RunToEnd(std::shared_ptr<WebAssetRequest> request) { co_await request->Run(); }

}  // namespace

WebAssetRequestBatch& WebAssetRequestBatch::Add(std::shared_ptr<WebAssetRequest> request) {
  _queue->Enqueue([request = std::move(request)] { return RunToEnd(request); });
  if (_started) _queue->StartQueued();
  return *this;
}

WebAssetRequestBatch& WebAssetRequestBatch::OnComplete(Ref<Object> owner, std::function<void()> callback) {
  _actionOnComplete.Connect(std::move(owner), std::move(callback));
  return *this;
}

Task<> WebAssetRequestBatch::Start() {
  // Keeps the batch alive while this coroutine is suspended, since the wait below captures only a
  // bare `this`.
  const auto self = shared_from_this();
  _started = true;
  _queue->StartQueued();
  co_await While([this] { return Busy(); });
  _actionOnComplete();
  _started = false;
}

}  // namespace ribbon
