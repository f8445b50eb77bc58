/*
 * Answers requests on server threads under the control of the test's thread. `Serve` records each
 * request, then floods, holds or redirects it; held and flooding requests sleep on `_released`
 * until `Tick` lets them go on or the destructor ends them. `_mutex` guards the state that the two
 * sides share.
 */
#include "support/front_server.h"

#include <httplib.h>

#include <algorithm>

#include "engine/net/url.h"
#include "engine/tasks/clock.h"
#include "support/loopback_http.h"

namespace support {
namespace {

constexpr std::size_t kFloodBytes = std::size_t{50} << 20;
constexpr std::size_t kFloodChunkBytes = 64 << 10;
// A megabyte.
constexpr int kFloodChunksPerTick = 16;

// An empty prefix matches nothing, so a new server neither holds nor floods until told to.
bool Matches(const std::string& prefix, const std::string& path) {
  return !prefix.empty() && path.starts_with(prefix);
}

}  // namespace

FrontServer::FrontServer(std::string behindUrl, int redirectStatus)
    : _behindUrl(std::move(behindUrl)),
      _redirectStatus(redirectStatus),
      _http(std::make_unique<httplib::Server>()) {
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    Serve(request, response);
  };
  _http->Get(".*", serve).Post(".*", serve).Put(".*", serve);
  // An idle connection would hold up stopping.
  _http->set_keep_alive_max_count(1);
  _running = std::make_unique<LoopbackHttp>(*_http);
}

FrontServer::~FrontServer() {
  {
    // Sleeping handlers must be woken before the server is stopped, because stopping waits for
    // them. The flag is set under the mutex, so that no handler can miss it between its check and
    // its sleep.
    const std::lock_guard lock(_mutex);
    _isEnding = true;
  }
  _released.notify_all();
  _running.reset();
}

void FrontServer::Serve(const httplib::Request& request, httplib::Response& response) {
  {
    const std::lock_guard lock(_mutex);
    _received.push_back(request.method + " " + request.path);
    if (Matches(_floodPrefix, request.path)) {
      return response.set_content_provider(
          kFloodBytes, "application/json",
          [this](std::size_t, std::size_t bytes, httplib::DataSink& sink) { return FloodOn(bytes, sink); });
    }
  }
  if (!WaitIfHeld(request.path)) {
    response.status = 503;
    return;
  }
  // The base ends with a slash and the path begins with one, so one of them is dropped.
  const std::optional<engine::Url> behind = engine::Url::Parse(_behindUrl + request.path.substr(1));
  response.set_redirect(behind ? behind->absolute : _behindUrl, _redirectStatus);
}

std::string FrontServer::BaseUrl() const { return _running->Address() + "/"; }

void FrontServer::Hold(std::string pathPrefix, double seconds) {
  const std::lock_guard lock(_mutex);
  _heldPrefix = std::move(pathPrefix);
  _heldSeconds = seconds;
}

void FrontServer::Tick() {
  const double now = engine::Clock::Now();
  {
    const std::lock_guard lock(_mutex);
    for (const std::shared_ptr<Held>& held : _held) {
      // The time counts from the first tick that sees the request: with a hold of 2 seconds, one
      // first seen at 10 is due at the first tick from 12 on.
      if (held->since < 0) held->since = now;
      held->isDue = now - held->since >= _heldSeconds;
    }
    // Set, not added to, so an allowance left unused does not build up.
    _floodChunksLeft = kFloodChunksPerTick;
  }
  _released.notify_all();
}

void FrontServer::Flood(std::string pathPrefix) {
  const std::lock_guard lock(_mutex);
  _floodPrefix = std::move(pathPrefix);
}

std::vector<std::string> FrontServer::Received(std::string_view pathPrefix) const {
  const std::lock_guard lock(_mutex);
  std::vector<std::string> matches;
  for (const std::string& line : _received) {
    if (line.substr(line.find(' ') + 1).starts_with(pathPrefix)) matches.push_back(line);
  }
  return matches;
}

// The game's clock is read on its own thread, by `Tick`, which stamps each request when it first sees it.
bool FrontServer::WaitIfHeld(const std::string& path) {
  std::unique_lock lock(_mutex);
  if (!Matches(_heldPrefix, path)) return true;
  const auto held = std::make_shared<Held>();
  _held.push_back(held);
  _released.wait(lock, [&] { return held->isDue || _isEnding; });
  // Removes this request's own entry, as shared pointers compare by address.
  std::erase(_held, held);
  return !_isEnding;
}

bool FrontServer::FloodOn(std::size_t bytes, httplib::DataSink& sink) {
  std::unique_lock lock(_mutex);
  _released.wait(lock, [this] { return _floodChunksLeft > 0 || _isEnding; });
  if (_isEnding) return false;
  // The chunk is claimed under the lock, but written without it, so that a slow client cannot
  // block `Tick`. At 16 chunks of 64 KiB a tick, the 800 chunks of the whole text need at least 50
  // ticks.
  --_floodChunksLeft;
  lock.unlock();
  const std::string chunk(std::min(bytes, kFloodChunkBytes), ' ');
  return sink.write(chunk.data(), chunk.size());
}

}  // namespace support
