#pragma once

#include "server/local_server.h"

namespace support {

using server::Fault;

// The local server on a free port, with the build's packed content unless it is given another folder.
class TestServer : public server::LocalServer {
 public:
  TestServer();
  explicit TestServer(std::string contentFolder, int port = 0);

  static std::string PackedContent();
  static std::string UploadSalt();

  // Makes this the server of the current run. Call it after each start of the engine, before making the
  // scene.
  void PointGameHere() const;
  // The same, as the text of a settings file for `--config`.
  std::string SettingsOverrides() const;

  // The address of a path, which begins with a slash.
  std::string Url(std::string_view path) const;
  // Answers the paths that begin with the prefix with this text from now on.
  void Publish(std::string pathPrefix, std::string body);
};

}  // namespace support
