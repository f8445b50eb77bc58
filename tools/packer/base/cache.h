#pragma once

#include <functional>
#include <future>
#include <mutex>

#include "packer/base/files.h"

namespace packer {

// Keeps what is slow to make, on disk, under the digest of everything that it is made from. Any number of
// threads and processes may share one folder, and deleting the folder is always safe.
class Cache {
 public:
  using Blobs = std::vector<std::string>;

  explicit Cache(Path folder) : folder_(std::move(folder)) {}

  // `inputs` must spell out all that `make` depends on, apart from the packer's own code.
  const Blobs& Get(const std::string& inputs, const std::function<Blobs()>& make);

 private:
  Path folder_;
  std::mutex mutex_;
  std::map<std::string, std::shared_future<Blobs>> known_;
};

}  // namespace packer
