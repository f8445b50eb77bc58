#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/prelude.h"
#include "engine/net/http_message.h"
#include "engine/tasks/task.h"

namespace engine {
class AudioClip;
class Bundle;
class Texture;
}  // namespace engine

namespace ribbon {

enum class WebAssetContentType { Default = 0, AssetBundle = 1, AudioClip = 2, Texture = 3 };

enum class CachingStrategy {
  None = 0,
  // The cache file; failing that, the server.
  LocalFirst = 1,
  // The server; failing that, the cache file.
  RemoteFirst = 2,
  // Whichever of the two is newer.
  NewerFirst = 3,
};

enum class AudioType { Unknown, Wav, OggVorbis };

// What play will take from a downloaded bundle. Throws when the bundle does not hold it, or not of its kind.
using BundleCheck = std::function<void(Bundle& bundle)>;

// How a request ended. A body that is not what was asked for counts as a network error.
struct WebResponse : HttpResponse {
  static constexpr int kNotModified = 304;

  // The answer to a conditional request: the file has not changed, and no body came.
  bool IsNotModified() const { return status == kNotModified; }

  // The cache file's, when that was read.
  std::string url;
  // The server's file as it stands, whole, which this game cannot use: asking again at once cannot help.
  bool isRefused = false;
  // Whether this body has just been written to the cache file. Known only in the result of `Run`.
  bool wasSavedToCache = false;

  // By the content type. A bundle comes without the body.
  std::shared_ptr<Texture> texture;
  std::shared_ptr<Bundle> bundle;
  std::shared_ptr<AudioClip> audioClip;
};

// Work that has not begun yet.
using PendingRoutine = std::function<Task<>()>;

// A task whose failure is logged, so that its caller may await it or drop it.
template <class T>
struct RunHandle : Task<T> {
  explicit RunHandle(Task<T> task) : Task<T>(std::move(task)) { this->Forget(); }
};

}  // namespace ribbon
