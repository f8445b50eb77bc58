/*
 * Answers requests from a list of routes and spoils some of them on demand. The listener calls
 * Serve on a connection's thread; Serve notes the request, asks the fault script for a fault, and
 * lets Answer find the route when a real response is needed. One mutex covers the contest, the
 * faults, the routes and the records, so handlers run one at a time. A stalled request gives the
 * mutex up while it waits for a clearing.
 */
#include "server/local_server.h"

#include <fmt/core.h>

#include <cstdio>

#include "engine/base/strings.h"
#include "server/contest_route.h"
#include "server/routes.h"

namespace server {
namespace {

// Long enough to outlast any time-out of the game, yet a long run's stalled threads do not pile up.
constexpr std::chrono::seconds kLongestStall{30};
constexpr std::size_t kLongestPrintedValue = 300;

std::string BaseUrlOf(int port) { return fmt::format("http://127.0.0.1:{}/", port); }

std::string Printable(const std::string& value) {
  if (value.size() > kLongestPrintedValue) return fmt::format("({} bytes)", value.size());
  std::string text = value;
  for (char& letter : text) {
    // Where char is signed, the cast keeps bytes above 127, as in UTF-8 text, from counting as
    // negative and turning into question marks.
    if (static_cast<unsigned char>(letter) < ' ') letter = '?';
  }
  return text;
}

void Print(const Request& request, int status) {
  std::string line =
      fmt::format("{} {} {} {}", status, request.method, Printable(request.path), Printable(request.body));
  for (const auto& [name, value] : request.form) line += Printable(name) + "=" + Printable(value) + " ";
  fmt::print("{}\n", engine::Trim(line));
  std::fflush(stdout);
}

}  // namespace

LocalServer::LocalServer(ServerOptions options) : _options(std::move(options)), _contest(_options.contest) {
  // Later routes go in front, so "/" is added first and catches only what the others leave.
  Route("/", FileRoute(_options.contentFolder));
  Route("/controller/", AnalyticsRoute(_options.contentFolder));
  Route("/contest/", ContestRoute(_contest, _options.contentFolder, [this] { return BaseUrl(); }));
  // A request may arrive before the listener is assigned; holding the mutex keeps Serve waiting
  // until BaseUrl can read the port.
  const std::lock_guard lock(_mutex);
  _listener = std::make_unique<HttpListener>(_options.port,
                                             [this](const Request& request) { return Serve(request); });
}

// The listener, being the last field, then waits for the requests under way while the others are still whole.
LocalServer::~LocalServer() {
  // The empty prefix matches each path, so requests that come from now on fail at once instead of
  // stalling; the ones already stalled are woken below.
  SetFault("", Fault::Fail);
  const std::lock_guard lock(_mutex);
  ++_timesCleared;
  _faultsCleared.notify_all();
}

std::string LocalServer::BaseUrl() const { return BaseUrlOf(Port()); }

void LocalServer::Route(std::string pathPrefix, Handler handler) {
  const std::lock_guard lock(_mutex);
  _routes.emplace(_routes.begin(), std::move(pathPrefix), std::move(handler));
}

void LocalServer::SetContest(int week, Stage stage) {
  const std::lock_guard lock(_mutex);
  _contest.Begin(week, stage);
}

void LocalServer::SetFault(std::string pathPrefix, Fault fault, int times) {
  const std::lock_guard lock(_mutex);
  _faults.Add(std::move(pathPrefix), fault, times);
}

void LocalServer::SetRandomFaults(std::uint64_t seed, double chance) {
  const std::lock_guard lock(_mutex);
  _faults.Randomize(seed, chance);
}

void LocalServer::ClearFaults() {
  const std::lock_guard lock(_mutex);
  _faults = {};
  // The stalled requests watch this count, not the faults, so a fault set right after the clearing
  // cannot put them back to sleep.
  ++_timesCleared;
  _faultsCleared.notify_all();
}

int LocalServer::StallCount() const {
  const std::lock_guard lock(_mutex);
  return _stallCount;
}

std::vector<Request> LocalServer::Requests(std::string_view pathPrefix) const {
  const std::lock_guard lock(_mutex);
  std::vector<Request> matches;
  for (const Request& request : _requests) {
    if (request.path.starts_with(pathPrefix)) matches.push_back(request);
  }
  return matches;
}

void LocalServer::ClearRequests() {
  const std::lock_guard lock(_mutex);
  _requests.clear();
}

Response LocalServer::Serve(const Request& request) {
  std::unique_lock lock(_mutex);
  if (!_options.printsRequests) _requests.push_back(request);

  // The count passed is of earlier requests: 0 for a path's first, then 1. Clearing the faults or
  // the requests does not reset it.
  const std::optional<Fault> fault = _faults.Next(request.path, _requestCounts[request.path]++);
  Response response{.status = 500, .body = "Internal Server Error"};
  if (!fault) {
    response = Answer(request);
  } else if (fault == Fault::Garbage) {
    response = {.contentType = "text/html", .body = "<html><body>Welcome! Please log in.</body></html>"};
  } else if (fault == Fault::Cut || fault == Fault::Empty) {
    response = Answer(request);
    // The handler has run in full, so its effects stay although the client gets, say, only 50 of
    // 101 bytes.
    response.body.resize(fault == Fault::Cut ? response.body.size() / 2 : 0);
  } else if (fault == Fault::Stall) {
    ++_stallCount;
    // Waiting releases the mutex, so that other requests are served meanwhile. It ends with a
    // clearing or after 30 seconds, and the 500 set above is then the answer.
    _faultsCleared.wait_for(lock, kLongestStall,
                            [this, before = _timesCleared] { return _timesCleared != before; });
  }
  if (_options.printsRequests) Print(request, response.status);
  return response;
}

Response LocalServer::Answer(const Request& request) const {
  for (const auto& [prefix, handler] : _routes) {
    if (!request.path.starts_with(prefix)) continue;
    Response response = handler(request);
    // The packed documents name the default port.
    if (response.contentType == kJsonType) {
      // With the server on port 40001, links to port 8765 come to name 40001, so the requests that
      // follow them reach this server.
      response.body = engine::ReplaceAll(response.body, BaseUrlOf(kDefaultPort), BaseUrl());
    }
    return response;
  }
  return NotFound();
}

}  // namespace server
