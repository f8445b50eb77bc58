#include "support/loopback_http.h"

#include <httplib.h>

namespace support {

LoopbackHttp::LoopbackHttp(httplib::Server& server)
    : _server(server),
      _port(server.bind_to_any_port("127.0.0.1")),
      _thread([&server] { server.listen_after_bind(); }) {
  // Stopping has no effect until the thread has begun to listen.
  while (!_server.is_running()) std::this_thread::yield();
}

LoopbackHttp::~LoopbackHttp() {
  _server.stop();
  _thread.join();
}

std::string LoopbackHttp::Address() const { return "http://127.0.0.1:" + std::to_string(_port); }

}  // namespace support
