/*
 * Puts curl's address, escaping and date functions behind standard strings and optionals. Text
 * that curl allocates goes through one helper, which copies and frees it. A null from curl becomes
 * an empty string there, so a part that is missing looks the same as an empty one.
 */
#include "engine/net/url.h"

#include <curl/curl.h>

#include <filesystem>
#include <memory>

#include "engine/base/strings.h"

namespace engine {
namespace {

// Copies and frees a text that curl made.
std::string Take(char* text, std::optional<int> length = {}) {
  const std::unique_ptr<char, void (*)(void*)> owned(text, curl_free);
  if (!text) return {};
  return length ? std::string(text, static_cast<std::size_t>(*length)) : std::string(text);
}

std::string PartOf(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  curl_url_get(url, part, &text, 0);
  return Take(text);
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  const std::string escaped = ReplaceAll(Trim(text), " ", "%20");
  // `c_str()` would end at a zero inside the text, and curl would parse only what stands before
  // it.
  if (escaped.find('\0') != std::string::npos) return std::nullopt;
  const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
  if (curl_url_set(url.get(), CURLUPART_URL, escaped.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return std::nullopt;
  }
  return Url{.absolute = PartOf(url.get(), CURLUPART_URL),
             .scheme = ToLower(PartOf(url.get(), CURLUPART_SCHEME)),
             .host = PartOf(url.get(), CURLUPART_HOST),
             .path = PartOf(url.get(), CURLUPART_PATH)};
}

std::string FileUrl(const std::string& path) {
  // The encoder escapes slashes too, so they are put back: "/a b" becomes "%2Fa%20b" and then
  // "/a%20b".
  return "file://" + ReplaceAll(UrlEncode(std::filesystem::absolute(path).string()), "%2F", "/");
}

std::string UrlEncode(std::string_view text) {
  // To curl, a length of 0 means "measure it yourself".
  if (text.empty()) return {};
  return Take(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

std::string UrlDecode(std::string_view text) {
  if (text.empty()) return {};
  int length = 0;
  // Decoding "%00" yields a zero byte, so the result is copied by curl's length and not up to the
  // first zero.
  char* decoded =
      curl_easy_unescape(nullptr, std::string(text).c_str(), static_cast<int>(text.size()), &length);
  return Take(decoded, length);
}

std::optional<std::int64_t> ParseHttpDate(const std::string& text) {
  const std::int64_t seconds = curl_getdate(text.c_str(), nullptr);
  if (seconds == -1) return std::nullopt;
  return seconds * 1000;
}

}  // namespace engine
