#include "core/saved/local_path_storage.h"

#include <fnmatch.h>
#include <algorithm>
#include <cctype>

#include "core/platform/market_settings.h"
#include "core/platform/server_path_storage.h"
#include "core/saved/state_files.h"
#include "core/utility/encoding_service.h"
#include "engine/base/files.h"
#include "engine/net/url.h"

namespace ribbon {

namespace {

// The contest's pictures, and nothing else, so that they can be kept under a size. Those of the contest's own
// picture folder keep their path in a folder within; those of other hosts are named by their address.
constexpr std::string_view kContestPictures = "contest-pictures";
constexpr std::string_view kOwnContestPictures = "server";
constexpr std::size_t kLongestExtension = 5;

[[noreturn]] void Refuse(const std::string& text, const std::string& reason) {
  throw ArgumentError("no local file for \"" + text + "\": it " + reason);
}

// The pieces of a path to a file inside some folder, with "." and ".." resolved.
std::vector<std::string> PiecesInside(const std::string& path, const std::string& source) {
  if (path.find('\0') != std::string::npos) Refuse(source, "holds a zero byte");
  if (path.starts_with('/')) Refuse(source, "leaves the folder");

  std::vector<std::string> pieces;
  for (std::string& piece : LocalPathStorage::SplitPath(path, EmptyPieces::Drop)) {
    if (piece == "..") {
      if (pieces.empty()) Refuse(source, "leaves the folder");
      pieces.pop_back();
    } else if (piece != ".") {
      pieces.push_back(std::move(piece));
    }
  }
  if (pieces.empty()) Refuse(source, "names no file");
  return pieces;
}

// Also its temporary and its damaged copies, and in any case of letters, which some file systems ignore.
bool IsStateFile(const std::string& name) {
  return std::ranges::any_of(StateFiles::kAll, [lower = ToLower(name) + "."](std::string_view stateFile) {
    return lower.starts_with(ToLower(stateFile) + ".");
  });
}

bool IsKeptBundle(const std::string& firstPiece) { return ToLower(firstPiece) == StateFiles::kKeptBundles; }

bool IsPhoto(const std::string& name) { return fnmatch(StateFiles::kPhotos, ToLower(name).c_str(), 0) == 0; }

// The path of a download within the data folder, or within a folder of it.
std::string Downloaded(const std::string& path, const std::string& url) {
  const std::vector<std::string> pieces = PiecesInside(path, url);
  if (IsStateFile(pieces.front()) || IsKeptBundle(pieces.front()) || IsPhoto(pieces.back()))
    Refuse(url, "names one of the player's own files");
  return LocalPathStorage::CombinePath(pieces);
}

std::string InDataFolder(const std::string& path, const std::string& url) {
  return JoinPath(device::DataFolder(), Downloaded(path, url));
}

std::string BelowBase(const std::string& url, const std::string& base) {
  if (!url.starts_with(base)) Refuse(url, "does not begin with " + base);
  return Downloaded(url.substr(base.size()), url);
}

// ".png" of ".../a.png", when it is short and plain; the name is then still a picture's to the eye.
std::string ExtensionOf(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return "";
  const std::string_view extension = std::string_view(path).substr(dot + 1);
  const bool isPlain = !extension.empty() && extension.size() <= kLongestExtension &&
                       std::ranges::all_of(extension, [](unsigned char c) { return std::isalnum(c); });
  return isPlain ? "." + std::string(extension) : "";
}

// A name made of the whole address, which nothing in it can steer out of the folder.
std::string OtherContestPicture(const std::string& url) {
  const std::optional<Url> address = Url::Parse(url);
  if (!address || !address->IsWeb()) Refuse(url, "is not an http or https address");
  const std::string name = EncodingService::GetMD5Hash(address->absolute) + ExtensionOf(address->path);
  return JoinPath(LocalPathStorage::GetContestPicturesFolder(), name);
}

std::string Inside(const std::string& folder, const std::string& name) {
  return JoinPath(folder, LocalPathStorage::CombinePath(PiecesInside(name, name)));
}

}  // namespace

std::string LocalPathStorage::GetStreamingAssetFolderLocation(const std::string& fileName,
                                                              const std::string& fileSpecification) {
  const bool hasSubfolder =
      MarketSettings::Instance()->currentBuildPlatform == PlatformEnum::IOS && !fileSpecification.empty();
  return Inside(hasSubfolder ? Inside(device::ContentFolder(), fileSpecification) : device::ContentFolder(),
                fileName);
}

std::string LocalPathStorage::GetAssetBundleCashLocationFromUrl(const std::string& url) {
  return JoinPath(device::DataFolder(), BelowBase(url, MarketSettings::Platform().GetURLAssetBundles()));
}

std::string LocalPathStorage::GetContestImageCashLocationFromUrl(const std::string& url) {
  const std::string& base = ServerPathStorage::Instance()->ContestPicturesUrl;
  if (!url.starts_with(base)) return OtherContestPicture(url);
  return JoinPath(JoinPath(GetContestPicturesFolder(), kOwnContestPictures), BelowBase(url, base));
}

std::optional<std::string> LocalPathStorage::GetFormerContestImageLocationFromUrl(const std::string& url) {
  const std::string& base = ServerPathStorage::Instance()->ContestPicturesUrl;
  if (!url.starts_with(base)) return std::nullopt;
  return JoinPath(device::DataFolder(), BelowBase(url, base));
}

std::string LocalPathStorage::GetContestPicturesFolder() {
  return JoinPath(device::DataFolder(), kContestPictures);
}

std::string LocalPathStorage::GetCacheLocationFromUrl(const std::string& url) {
  const std::optional<Url> address = Url::Parse(url);
  if (!address) Refuse(url, "is not an absolute address");
  return InDataFolder(CombinePath(SplitPath(address->path, EmptyPieces::Drop)), url);
}

std::vector<std::string> LocalPathStorage::SplitPath(const std::string& path, EmptyPieces options) {
  return Split(path, "/", options);
}

std::string LocalPathStorage::CombinePath(const std::vector<std::string>& components) {
  std::string path;
  for (const std::string& component : components) {
    if (component.empty()) continue;
    path = path.empty() || component.starts_with('/') ? component : JoinPath(path, component);
  }
  return path;
}

}  // namespace ribbon
