#pragma once

#include <memory>

#include "server/messages.h"

namespace server {

// Speaks HTTP on the loopback interface for as long as it lives. Each connection has a thread of its own, on
// which the handler is called.
class HttpListener {
 public:
  // Port 0 takes a free one. Throws `engine::IoError` when the port is in use.
  HttpListener(int port, Handler handler);
  ~HttpListener();

  int Port() const { return _port; }

 private:
  struct Running;

  std::unique_ptr<Running> _running;
  int _port = 0;
};

}  // namespace server
