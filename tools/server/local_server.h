#pragma once

#include <condition_variable>
#include <mutex>
#include <vector>

#include "server/contest.h"
#include "server/faults.h"
#include "server/http_listener.h"

namespace server {

inline constexpr int kDefaultPort = 8765;

struct ServerOptions {
  // The files to hand out: the packer's content/server/.
  std::string contentFolder;
  // 0 takes a free one.
  int port = 0;
  // Prints a line for each request, instead of keeping it for `Requests`.
  bool printsRequests = false;
  ContestOptions contest;
};

// Stands in for the content, analytics and contest servers, on loopback, in the background, for as long as it
// lives. Paths begin with a slash. Every member may be called while requests arrive.
class LocalServer {
 public:
  // Throws `engine::IoError` when the port is in use.
  explicit LocalServer(ServerOptions options);
  ~LocalServer();

  // "http://127.0.0.1:<port>/".
  std::string BaseUrl() const;
  int Port() const { return _listener->Port(); }

  // Answers the paths that begin with the prefix, ahead of earlier routes. Handlers run one at a time, so
  // they need no lock; of this class they may call only the two members above.
  void Route(std::string pathPrefix, Handler handler);

  // Begins that stage now. The entries and votes of every week stay.
  void SetContest(int week, Stage stage);

  // See `FaultScript`.
  void SetFault(std::string pathPrefix, Fault fault, int times = FaultScript::kAlways);
  void SetRandomFaults(std::uint64_t seed, double chance);
  // Also ends the stalled requests, with a failure.
  void ClearFaults();
  // How many requests have been stalled so far.
  int StallCount() const;

  // What it was sent, in order of arrival.
  std::vector<Request> Requests(std::string_view pathPrefix = "/") const;
  void ClearRequests();

 private:
  Response Serve(const Request& request);
  Response Answer(const Request& request) const;

  const ServerOptions _options;
  mutable std::mutex _mutex;
  std::condition_variable _faultsCleared;
  int _stallCount = 0;
  int _timesCleared = 0;
  Contest _contest;
  FaultScript _faults;
  std::vector<std::pair<std::string, Handler>> _routes;
  std::vector<Request> _requests;
  std::map<std::string, int> _requestCounts;
  std::unique_ptr<HttpListener> _listener;
};

}  // namespace server
