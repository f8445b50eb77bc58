#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

namespace packer {

// Content that cannot be packed. The message is "<file>: <reason>".
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::filesystem::path& file, const std::string& reason)
      : std::runtime_error(file.string() + ": " + reason) {}
};

// Runs `work` and puts the file's name on any error that doesn't name one yet.
template <typename Work>
auto Blaming(const std::filesystem::path& file, Work&& work) {
  try {
    return work();
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& error) {
    throw ContentError(file, error.what());
  }
}

// Collects what is wrong with the content, so that one run reports all of it. Any thread may add to it.
class Problems {
 public:
  void Add(const std::filesystem::path& file, const std::string& reason);

  // Runs `work`; an error becomes a problem, of `file` unless it names its own.
  void Try(const std::filesystem::path& file, const std::function<void()>& work);

  std::set<std::string> Messages() const;

 private:
  void Add(const ContentError& error);

  mutable std::mutex mutex_;
  std::set<std::string> messages_;
};

}  // namespace packer
