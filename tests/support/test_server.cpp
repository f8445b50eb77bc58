/*
 * Sets up the local server for tests, with content and salt found beside the program.
 * PointGameHere merges the server's address into the deployment settings of the current run, using
 * the same JSON text that SettingsOverrides gives to other programs. Publish adds fixed answers.
 */
#include "support/test_server.h"

#include "core/settings/deployment_settings.h"
#include "device/desktop.h"
#include "engine/data/records.h"

namespace support {

TestServer::TestServer() : TestServer(PackedContent()) {}

std::string TestServer::PackedContent() { return device::ProgramFolder() + "/content/server"; }

std::string TestServer::UploadSalt() {
  return server::ReadUploadSalt(device::ProgramFolder() + "/config/local.json");
}

TestServer::TestServer(std::string contentFolder, int port)
    : LocalServer(
          {.contentFolder = std::move(contentFolder), .port = port, .contest = {.salt = UploadSalt()}}) {}

void TestServer::PointGameHere() const {
  engine::ReadJsonInto(ribbon::Deployment(), SettingsOverrides(), "the test server's settings");
}

// Every other address in config/local.json is relative to this one.
std::string TestServer::SettingsOverrides() const { return R"({"contentServerUrl": ")" + BaseUrl() + "\"}"; }

// Drops the path's leading slash, so "/main.json" appends "main.json" to the base address. An
// empty path throws std::out_of_range.
std::string TestServer::Url(std::string_view path) const { return BaseUrl().append(path.substr(1)); }

void TestServer::Publish(std::string pathPrefix, std::string body) {
  // The handler owns the text and copies it into each response, so it can answer repeatedly.
  Route(std::move(pathPrefix),
        [body = std::move(body)](const server::Request&) { return server::Response{.body = body}; });
}

}  // namespace support
