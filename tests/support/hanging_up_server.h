#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace support {

// A server on loopback that keeps its connections open between answers, and that hangs up on the requests
// that its script leaves unanswered once it has read them whole, as a server does that acts on a request and
// then fails. A library server always answers something, so this one speaks plain HTTP/1.1 itself.
class HangingUpServer {
 public:
  struct Request {
    std::string method;
    std::string target;
    std::string body;
  };
  // The body of the answer, which has status 200; none hangs up.
  using Script = std::function<std::optional<std::string>(const Request&)>;

  explicit HangingUpServer(Script script);
  HangingUpServer(const HangingUpServer&) = delete;
  HangingUpServer& operator=(const HangingUpServer&) = delete;
  ~HangingUpServer();

  // "http://127.0.0.1:<port>", without a slash at the end.
  std::string Address() const;
  // Every request read so far, answered or not, in order of arrival.
  std::vector<Request> Received() const;

 private:
  struct Running;
  std::unique_ptr<Running> _running;
};

}  // namespace support
