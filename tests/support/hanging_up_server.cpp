/*
 * Speaks just enough HTTP over plain sockets to be able to drop a connection instead of answering.
 * One thread accepts, and each connection gets a thread that gathers bytes, cuts whole requests
 * out of them, records each and asks the script for an answer. The destructor ends these threads
 * by shutting their sockets down, then joins them.
 */
#include "support/hanging_up_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/base/strings.h"

namespace support {
namespace {

constexpr char kEndOfHead[] = "\r\n\r\n";

// False once the client has gone, or the server is ending.
bool ReadMore(int connection, std::string& buffer) {
  char bytes[16 << 10];
  const ssize_t count = read(connection, bytes, sizeof bytes);
  if (count <= 0) return false;
  buffer.append(bytes, static_cast<std::size_t>(count));
  return true;
}

std::size_t ContentLength(std::string_view head) {
  // The line break in front keeps the name from matching inside another header's name. It also
  // suits the first header, since the request line comes before it.
  constexpr std::string_view kName = "\r\ncontent-length:";
  const std::string lower = engine::ToLower(head);
  const std::size_t at = lower.find(kName);
  return at == std::string::npos ? 0 : std::stoul(lower.substr(at + kName.size()));
}

// Takes the first whole request off the buffer; none until one has come.
std::optional<HangingUpServer::Request> TakeRequest(std::string& buffer) {
  const std::size_t headEnd = buffer.find(kEndOfHead);
  if (headEnd == std::string::npos) return std::nullopt;
  const std::string head = buffer.substr(0, headEnd);
  // `std::size` counts the closing null too, so the four characters of the blank line come out as
  // 5 - 1.
  const std::size_t bodyStart = headEnd + std::size(kEndOfHead) - 1;
  const std::size_t length = ContentLength(head);
  // An incomplete body leaves the buffer as it is for the next read to add to. A head of 40 bytes
  // with a body of 10 needs 54 bytes in all.
  if (buffer.size() < bodyStart + length) return std::nullopt;

  const std::size_t methodEnd = head.find(' ');
  const std::size_t targetEnd = head.find(' ', methodEnd + 1);
  HangingUpServer::Request request{.method = head.substr(0, methodEnd),
                                   .target = head.substr(methodEnd + 1, targetEnd - methodEnd - 1),
                                   .body = buffer.substr(bodyStart, length)};
  // What stays behind is the beginning of the next request, if the client has already sent some of
  // it.
  buffer.erase(0, bodyStart + length);
  return request;
}

void Answer(int connection, const std::string& body) {
  const std::string message =
      "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
      kEndOfHead + body;
  // A single `write` may take only part of the message, so the rest is sent from where it stopped.
  for (std::size_t sent = 0; sent < message.size();) {
    const ssize_t count = write(connection, message.data() + sent, message.size() - sent);
    if (count <= 0) return;
    sent += static_cast<std::size_t>(count);
  }
}

}  // namespace

// Holds what the threads share. The mutex guards `received`, and the two lists that the acceptor
// fills while it runs.
struct HangingUpServer::Running {
  explicit Running(Script script) : script(std::move(script)) {}

  void Accept() {
    while (true) {
      const int connection = accept(listener, nullptr, nullptr);
      if (connection < 0) return;
      const std::scoped_lock lock(mutex);
      connections.push_back(connection);
      threads.emplace_back([this, connection] { Serve(connection); });
    }
  }

  void Serve(int connection) {
    std::string buffer;
    while (ReadMore(connection, buffer)) {
      // One read can bring several requests, so the buffer is emptied of whole ones before the
      // next read blocks.
      while (std::optional<Request> request = TakeRequest(buffer)) {
        {
          const std::scoped_lock lock(mutex);
          received.push_back(*request);
        }
        // Called outside the lock, so a slow script does not stop other connections from being
        // recorded. Connections have threads of their own, so the script may run on several at
        // once.
        const std::optional<std::string> answer = script(*request);
        // Only shuts the socket down. The descriptor stays in `connections` for the destructor to
        // close; closed here, its number could be given to another socket, which the destructor
        // would then hit.
        if (!answer) return (void)shutdown(connection, SHUT_RDWR);
        Answer(connection, *answer);
      }
    }
  }

  const Script script;
  int listener = -1;
  int port = 0;
  std::thread acceptor;
  mutable std::mutex mutex;
  std::vector<Request> received;
  std::vector<int> connections;
  std::vector<std::thread> threads;
};

HangingUpServer::HangingUpServer(Script script) : _running(std::make_unique<Running>(std::move(script))) {
  Running& running = *_running;
  running.listener = socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 lets the system pick a free one, which `getsockname` reads back below.
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  if (bind(running.listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      listen(running.listener, SOMAXCONN) != 0 ||
      getsockname(running.listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    close(running.listener);
    throw std::runtime_error("the hanging-up server cannot listen");
  }
  running.port = ntohs(address.sin_port);
  running.acceptor = std::thread([&running] { running.Accept(); });
}

// Shutting a socket down wakes whoever waits on it: the acceptor first, so that no connection comes after.
HangingUpServer::~HangingUpServer() {
  Running& running = *_running;
  shutdown(running.listener, SHUT_RDWR);
  running.acceptor.join();
  close(running.listener);
  // With the acceptor joined, neither list can change any more, so they are read without the lock.
  // The descriptors are closed last, when no thread can still be using them.
  for (const int connection : running.connections) shutdown(connection, SHUT_RDWR);
  for (std::thread& thread : running.threads) thread.join();
  for (const int connection : running.connections) close(connection);
}

std::string HangingUpServer::Address() const { return "http://127.0.0.1:" + std::to_string(_running->port); }

std::vector<HangingUpServer::Request> HangingUpServer::Received() const {
  const std::scoped_lock lock(_running->mutex);
  return _running->received;
}

}  // namespace support
