/*
 * Gives the content tests a device, a server of their own and short names for gmock's matchers. A
 * test puts files into the server's folder with Serve, lets the code under test fetch them, and
 * reads back with Sent what was asked for.
 */
#pragma once

#include <algorithm>

#include "content/web/web_asset_loader.h"
#include "engine/base/files.h"
#include "support/device_test.h"
#include "support/test_server.h"

namespace ribbon {

using support::Fault;
using ::testing::AllOf, ::testing::AnyOf, ::testing::Contains, ::testing::Each, ::testing::ElementsAre,
    ::testing::Eq, ::testing::Ge, ::testing::Gt, ::testing::HasSubstr, ::testing::IsEmpty, ::testing::IsFalse,
    ::testing::IsSupersetOf, ::testing::IsTrue, ::testing::Lt, ::testing::Ne, ::testing::Not,
    ::testing::NotNull, ::testing::SizeIs, ::testing::StartsWith, ::testing::StrEq, ::testing::ThrowsMessage,
    ::testing::UnorderedElementsAre;

// A device, and a server over an empty folder.
class WebTest : public support::DeviceTest {
 protected:
  // The path needs its leading slash, as it is appended to the folder directly. Serving a path
  // again replaces its bytes for the requests that follow.
  void Serve(const std::string& path, std::string_view bytes) { WriteFile(served.Path() + path, bytes); }

  // Such as "GET /a.json", in order of arrival.
  std::vector<std::string> Sent(std::string_view pathPrefix = "/") const {
    std::vector<std::string> lines;
    for (const server::Request& request : server.Requests(pathPrefix))
      lines.push_back(request.method + " " + request.path);
    return lines;
  }

  // Counts lines that equal the given one, not those that merely contain it.
  int TimesLogged(const std::string& line) const {
    return static_cast<int>(std::ranges::count(LogLines(), line));
  }

  // Must stay declared before `server`, which takes its path when constructed. Members are
  // destroyed in reverse order, so the folder also outlasts the server.
  support::TempFolder served;
  support::TestServer server{served.Path()};
  Object owner;
};

}  // namespace ribbon
