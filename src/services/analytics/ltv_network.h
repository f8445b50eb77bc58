#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/tasks/task.h"

namespace ribbon::ltv {

struct PathStorage {
  // Ends with "/".
  static std::string SERVER_URL();
  static std::string URL_Show() { return SERVER_URL() + "AdShow"; }
  static std::string URL_Click() { return SERVER_URL() + "AdClick"; }
  static std::string USER_ACTION() { return SERVER_URL() + "UserAction"; }
  static constexpr char IDENTIFIER_IN_PLAYER_PREFS_KEY[] = "IDENTIFIER_FOR_LTV_CLIENT";
};

struct ContentTypes {
  static constexpr char CONTENT_TYPE_JSON[] = "application/json";
};

struct WebError : Error {
  using Error::Error;
};

// The server reads ASCII only: every other character of the UTF-8 text becomes a question mark.
std::string ToAscii(std::string_view text);

// These throw `WebError` when the request fails. They set no time-out: a slow server is waited for, as long
// as the engine sees bytes move.
Task<> SendPutRequest(std::string text, std::string headerType, std::string url);
// The answer is a JSON document, and fails as soon as it is longer than one may be.
Task<std::string> SendPostRequest(std::string json, std::string headerType, std::string url);

}  // namespace ribbon::ltv
