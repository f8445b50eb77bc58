/*
 * Carries requests between the HTTP library and a handler that knows nothing of it. The
 * constructor sets up the library's server, binds the port and starts a thread that accepts
 * connections; each connection is then served on its own thread, where the request is converted,
 * handled and its response copied back. The destructor stops the accepting thread, which first
 * waits for the connections still being served.
 */
#include "server/http_listener.h"

#include <httplib.h>

#include <ctime>
#include <future>

#include "engine/base/errors.h"
#include "engine/base/strings.h"

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kLargestBody = 16 << 20;

// A fixed pool would let a few stalled requests hold up all others.
class ThreadPerConnection : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> serve) override {
    // Destroying a future from std::async blocks until its task is done, so only those already
    // finished go. Without this the list would grow with each connection.
    std::erase_if(_connections, [](const std::future<void>& connection) {
      return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    _connections.push_back(std::async(std::launch::async, std::move(serve)));
  }
  // The futures' destructors wait for their tasks, so clearing the list joins the connections
  // still being served.
  void shutdown() override { _connections.clear(); }

 private:
  std::vector<std::future<void>> _connections;
};

// The library's default would share the port with a server that is already there.
void ClaimPortAlone(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

std::string HttpDate(std::time_t seconds) {
  std::tm time{};
  gmtime_r(&seconds, &time);
  char text[40];
  // Second 0 gives "Thu, 01 Jan 1970 00:00:00 GMT", 29 characters; strftime returns that length
  // for the string.
  return {text, std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &time)};
}

Request ToRequest(const httplib::Request& sent) {
  Request request{.method = sent.method, .path = sent.path, .body = sent.body};
  for (const auto& [name, value] : sent.headers) request.headers[engine::ToLower(name)] = value;
  for (const auto& [name, part] : sent.files) request.form[name] = part.content;
  return request;
}

}  // namespace

struct HttpListener::Running {
  httplib::Server http;
  std::thread thread;
};

HttpListener::HttpListener(int port, Handler handler) : _running(std::make_unique<Running>()) {
  const auto serve = [handler = std::move(handler)](const httplib::Request& sent, httplib::Response& answer) {
    const Response response = handler(ToRequest(sent));
    answer.status = response.status;
    answer.set_content(response.body, response.contentType);
    if (response.lastModified) answer.set_header("Last-Modified", HttpDate(*response.lastModified));
    if (response.etag) answer.set_header("ETag", *response.etag);
  };
  httplib::Server& http = _running->http;
  http.Get(".*", serve).Post(".*", serve).Put(".*", serve);
  http.new_task_queue = [] { return new ThreadPerConnection; };
  http.set_socket_options(ClaimPortAlone);
  http.set_tcp_nodelay(true);
  http.set_payload_max_length(kLargestBody);
  // An idle connection would hold up stopping.
  http.set_keep_alive_max_count(1);

  // For port 0 the system's choice is kept. A failed bind gives -1 on both paths, which the check
  // below turns into the exception.
  _port = port == 0 ? http.bind_to_any_port(kLoopback) : http.bind_to_port(kLoopback, port) ? port : -1;
  if (_port < 0) {
    throw engine::IoError("cannot listen on port " + std::to_string(port) +
                          ": it is in use, perhaps by another copy of the game");
  }
  _running->thread = std::thread([&http] { http.listen_after_bind(); });
  // Stopping has no effect until the thread has begun to listen.
  while (!http.is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
  // The thread is inside listen_after_bind until the server stops, so joining first would wait for
  // ever.
  _running->http.stop();
  _running->thread.join();
}

}  // namespace server
