#include "packer/base/cache.h"

#include <charconv>
#include <optional>

namespace packer {
namespace {

// Each blob is its length, a line break and its bytes; a full stop ends the file.
std::string Encode(const Cache::Blobs& blobs) {
  std::string bytes;
  for (const std::string& blob : blobs) bytes += std::to_string(blob.size()) + '\n' + blob;
  return bytes + '.';
}

std::optional<Cache::Blobs> Decode(std::string_view bytes) {
  Cache::Blobs blobs;
  while (bytes != ".") {
    size_t length = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), length);
    const size_t start = end - bytes.data() + 1;
    if (error != std::errc() || start > bytes.size() || length > bytes.size() - start) return std::nullopt;
    blobs.emplace_back(bytes.substr(start, length));
    bytes.remove_prefix(start + length);
  }
  return blobs;
}

Cache::Blobs LoadOrMake(const Path& file, const std::function<Cache::Blobs()>& make) {
  if (std::filesystem::exists(file)) {
    if (auto blobs = Decode(ReadFile(file))) return std::move(*blobs);
  }
  Cache::Blobs blobs = make();
  WriteAtomically(file, Encode(blobs));
  return blobs;
}

}  // namespace

const Cache::Blobs& Cache::Get(const std::string& inputs, const std::function<Blobs()>& make) {
  const std::string key = Digest(PACKER_CODE_DIGEST + inputs);
  std::unique_lock lock(mutex_);
  auto [place, is_new] = known_.try_emplace(key);
  if (is_new) {
    // Deferred: the first thread to ask does the work, and the others wait for it.
    place->second = std::async(std::launch::deferred, LoadOrMake, folder_ / key, make);
  }
  const std::shared_future<Blobs> result = place->second;
  lock.unlock();
  return result.get();
}

}  // namespace packer
