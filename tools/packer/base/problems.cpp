/*
 * Gathers error messages in a set under a mutex, so a message reported twice appears once and the
 * order does not depend on which thread came first.
 */
#include "packer/base/problems.h"

namespace packer {

void Problems::Add(const std::filesystem::path& file, const std::string& reason) {
  Add(ContentError(file, reason));
}

void Problems::Add(const ContentError& error) {
  std::lock_guard lock(mutex_);
  messages_.insert(error.what());
}

void Problems::Try(const std::filesystem::path& file, const std::function<void()>& work) {
  try {
    // Blaming has turned any other std::exception into a ContentError by now.
    Blaming(file, work);
  } catch (const ContentError& error) {
    Add(error);
  }
}

std::set<std::string> Problems::Messages() const {
  std::lock_guard lock(mutex_);
  return messages_;
}

}  // namespace packer
