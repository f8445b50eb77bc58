/*
 * Runs the HTTP requests of one run on a shared curl multi handle, without blocking frames.
 * SendHttp starts a transfer and hands its ownership to the caller; Network keeps only weak
 * references, so a dropped handle ends the request. UpdateTransfers moves the data and checks
 * timeouts once a frame, while the two waiting functions pump in a loop for a limited real time.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <chrono>

#include "engine/base/run_state.h"
#include "engine/net/curl_transfer.h"

namespace engine {
namespace {

using detail::CurlTransfer;

constexpr char kAborted[] = "Request aborted";

using Transfers = std::vector<std::weak_ptr<CurlTransfer>>;

bool IsOver(const std::weak_ptr<CurlTransfer>& transfer) {
  return transfer.expired() || transfer.lock()->IsDone();
}

// The transfers of this run, and the connections that they share.
class Network {
 public:
  Network() = default;
  Network(const Network&) = delete;
  Network& operator=(const Network&) = delete;
  ~Network() {
    // Handles may outlive the network, so their transfers are failed first, which takes them off
    // the multi handle before it is cleaned up.
    for (const auto& transfer : InFlight()) transfer->Fail(kAborted);
    if (!_multi) return;
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
  }

  // The first request sets curl up. The transfer may already be done on return, if it could not be
  // sent.
  std::shared_ptr<CurlTransfer> Send(HttpRequest request) {
    if (!_multi) {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      _multi = curl_multi_init();
    }
    auto transfer = std::make_shared<CurlTransfer>(_multi, std::move(request));
    _transfers.push_back(transfer);
    _new.push_back(transfer);
    return transfer;
  }

  // Drops finished and abandoned transfers first, since making a shared pointer from an expired
  // weak one throws. The result keeps the rest alive while the caller works on them.
  std::vector<std::shared_ptr<CurlTransfer>> InFlight() {
    std::erase_if(_transfers, IsOver);
    std::erase_if(_new, IsOver);
    return {_transfers.begin(), _transfers.end()};
  }

  // Those sent since the last call.
  Transfers TakeNew() { return std::exchange(_new, {}); }

  // Moves what can be moved without waiting. False when nothing is in flight afterwards.
  bool Pump() {
    // Also keeps curl from being called before the first request has made the multi handle.
    if (InFlight().empty()) return false;
    int running = 0;
    curl_multi_perform(_multi, &running);
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
      if (message->msg == CURLMSG_DONE) CurlTransfer::Of(message->easy_handle).Finish(message->data.result);
    }
    // A transfer that has just gone on to its next hop is not among those running.
    return !InFlight().empty();
  }

  void WaitUntil(const std::function<bool()>& isEnough, int milliseconds) {
    using std::chrono::steady_clock;
    const auto deadline = steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (Pump() && !isEnough() && steady_clock::now() < deadline) {
      // Waits at most a millisecond at a time, so that the condition and the deadline are checked
      // often.
      curl_multi_poll(_multi, nullptr, 0, 1, nullptr);
    }
  }

 private:
  CURLM* _multi = nullptr;
  Transfers _transfers;
  Transfers _new;
};

}  // namespace

bool HttpTransfer::IsDone() const { return _transfer->IsDone(); }

const HttpResponse& HttpTransfer::Response() const { return _transfer->Response(); }

HttpTransfer::Awaiter HttpTransfer::operator co_await() const {
  // The bare pointer stays valid because the awaiter holds a copy of this handle.
  return {Until([transfer = _transfer.get()] { return transfer->IsDone(); }), *this};
}

HttpTransfer SendHttp(HttpRequest request) {
  return HttpTransfer(RunState<Network>().Send(std::move(request)));
}

void UpdateTransfers() {
  Network& network = RunState<Network>();
  network.Pump();
  for (const auto& transfer : network.InFlight()) transfer->CheckTimeout();
}

void WaitForTransfers(int milliseconds) {
  RunState<Network>().WaitUntil([] { return false; }, milliseconds);
}

void WaitForNewTransfers(int milliseconds, const std::function<int()>& countStalled) {
  Network& network = RunState<Network>();
  const Transfers sent = network.TakeNew();
  // With 5 sent and 2 stalled, the wait ends once 3 are over. Dropped transfers count as over, and
  // with none sent it ends after one pump.
  network.WaitUntil([&] { return std::ranges::count_if(sent, IsOver) + countStalled() >= std::ssize(sent); },
                    milliseconds);
}

}  // namespace engine
