#pragma once

#include <string>
#include <thread>

namespace httplib {
class Server;
}  // namespace httplib

namespace support {

// Runs a test's own HTTP server, whose routes are set, on a free port of the loopback interface and on a
// thread of its own, for as long as it lives. Its end stops the server, which waits for the answers under
// way.
class LoopbackHttp {
 public:
  explicit LoopbackHttp(httplib::Server& server);
  LoopbackHttp(const LoopbackHttp&) = delete;
  LoopbackHttp& operator=(const LoopbackHttp&) = delete;
  ~LoopbackHttp();

  // "http://127.0.0.1:<port>", without a slash at the end.
  std::string Address() const;

 private:
  httplib::Server& _server;
  int _port;
  std::thread _thread;
};

}  // namespace support
