#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace httplib {
class DataSink;
struct Request;
struct Response;
class Server;
}  // namespace httplib

namespace support {

class LoopbackHttp;

// A server that a deployment puts in front of its own, on a port of its own: it sends every request on to the
// server behind by a redirect, and may take its time over some of them, or answer them with a document too
// long to take.
class FrontServer {
 public:
  // `behindUrl` ends with a slash; the query of a request is not passed on.
  explicit FrontServer(std::string behindUrl, int redirectStatus = 307);
  FrontServer(const FrontServer&) = delete;
  FrontServer& operator=(const FrontServer&) = delete;
  // Held requests end with status 503.
  ~FrontServer();

  // "http://127.0.0.1:<port>/".
  std::string BaseUrl() const;

  // Redirects the requests whose path begins with the prefix only after so much game time.
  void Hold(std::string pathPrefix, double seconds);
  // Lets go of those that have been held long enough. Call it between frames, as it reads the game's clock.
  void Tick();
  // Answers the requests whose path begins with the prefix with a JSON text that it says is 50 MB long, and
  // of which it sends a megabyte at each `Tick`.
  void Flood(std::string pathPrefix);
  // Such as "POST /controller/GetConfigByAppName", in order of arrival.
  std::vector<std::string> Received(std::string_view pathPrefix = "/") const;

 private:
  struct Held {
    double since = -1;
    bool isDue = false;
  };

  void Serve(const httplib::Request& request, httplib::Response& response);
  // False when the server is ending.
  bool WaitIfHeld(const std::string& path);
  // False when the client has gone, or the server is ending.
  bool FloodOn(std::size_t bytes, httplib::DataSink& sink);

  const std::string _behindUrl;
  const int _redirectStatus;
  mutable std::mutex _mutex;
  std::condition_variable _released;
  std::string _heldPrefix;
  double _heldSeconds = 0;
  std::vector<std::shared_ptr<Held>> _held;
  std::string _floodPrefix;
  int _floodChunksLeft = 0;
  std::vector<std::string> _received;
  bool _isEnding = false;
  std::unique_ptr<httplib::Server> _http;
  std::unique_ptr<LoopbackHttp> _running;
};

}  // namespace support
