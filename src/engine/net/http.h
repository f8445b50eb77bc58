#pragma once

#include <memory>

#include "engine/net/http_message.h"
#include "engine/tasks/waits.h"

namespace engine {

namespace detail {
class CurlTransfer;
}

// A request on its way. It never blocks a frame and never throws: every failure is in the response. Dropping
// the last handle aborts it, so a transfer that a task awaits ends with that task's owner.
//
//   const HttpResponse response = co_await SendHttp({.url = url, .timeoutSeconds = 4});
class HttpTransfer {
 public:
  explicit HttpTransfer(std::shared_ptr<detail::CurlTransfer> transfer) : _transfer(std::move(transfer)) {}

  bool IsDone() const;
  // Complete once it is done.
  const HttpResponse& Response() const;

  struct Awaiter;
  // Never ends in the frame in which it began.
  Awaiter operator co_await() const;

 private:
  std::shared_ptr<detail::CurlTransfer> _transfer;
};

struct HttpTransfer::Awaiter : Wait {
  HttpTransfer transfer;
  HttpResponse await_resume() const { return transfer.Response(); }
};

// Certificates are checked, and redirects are followed to http and https only.
[[nodiscard]] HttpTransfer SendHttp(HttpRequest request);

// For the frame loop.
void UpdateTransfers();
// For a player on a simulated clock, between frames, so that game time does not outrun the network: blocks
// until no transfer is in flight, or for this much real time.
void WaitForTransfers(int milliseconds);
// The same for those sent since the last call alone, but for as many of them as the server says it has
// stalled.
void WaitForNewTransfers(int milliseconds, const std::function<int()>& countStalled);

}  // namespace engine
