#pragma once

#include "content/web/web_types.h"
#include "engine/base/object.h"

namespace ribbon {

// Loads one downloaded document.
struct ITextLoader : virtual Object {
  // Whether the document of the last `Load` has arrived and been handled.
  virtual bool IsSuccessDownload() const = 0;
  // Whether the last `Load` fetched the document from the server and left it in the cache.
  virtual bool HasRefreshedCache() const = 0;
  // Returns at once. Throws for an address that could never be loaded.
  virtual void Load(const std::string& url, CachingStrategy cachingStrategy) = 0;
  virtual void OnSuccessDownload(const std::string& json) = 0;
};

// Tries until the document has arrived. A subclass says what a sound document is, and takes it over in
// `OnSuccessDownload`, which also calls this one's.
class AbstractTextLoader : public virtual ITextLoader {
 public:
  // For the first attempt. After each failure the next may take twice as long, up to the longest, so that a
  // slow link gets through in the end; the pause between them stays.
  static constexpr int kTimeoutSeconds = 4;
  static constexpr int kLongestTimeoutSeconds = 60;
  static constexpr double kRetrySeconds = 2;

  // The first is raised for each failed attempt, the second for each document. Either may be empty.
  AbstractTextLoader(std::function<void()> onDownloadError, std::function<void()> onDownloadSuccess);

  bool IsSuccessDownload() const override { return _isSuccessDownload; }
  bool HasRefreshedCache() const override { return _hasRefreshedCache; }
  void Load(const std::string& url, CachingStrategy cachingStrategy) override;
  void OnSuccessDownload(const std::string& json) override;

 protected:
  // Throws when the text does not parse. Such a text is neither cached nor handed over.
  using DocumentCheck = void (*)(const std::string& json);
  virtual DocumentCheck Check() const { return nullptr; }

  // Raises the error action, and loads again after a pause.
  Task<> OnError(std::string url, CachingStrategy cachingStrategy);

 private:
  Task<> NoteCacheWrite(Task<WebResponse> run);

  int _timeoutSeconds = kTimeoutSeconds;
  bool _isSuccessDownload = false;
  bool _hasRefreshedCache = false;
  std::function<void()> _onDownloadError;
  std::function<void()> _onDownloadSuccess;
};

}  // namespace ribbon
