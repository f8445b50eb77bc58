#include "engine/base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/base/errors.h"
#include "engine/base/run_state.h"

namespace engine {
namespace {

constexpr off_t kMaxFileSize = off_t{512} << 20;

[[noreturn]] void Fail(std::string_view action, const std::string& path, int code = errno) {
  throw IoError(fmt::format("cannot {} {}: {}", action, path, std::strerror(code)));
}

class Descriptor {
 public:
  explicit Descriptor(int number) : _number(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (_number >= 0) close(_number);
  }

  int get() const { return _number; }
  bool Close() { return close(std::exchange(_number, -1)) == 0; }

 private:
  int _number;
};

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Not a `RunState`, which a write at the very end of a run would bring back to life.
std::function<bool(const std::string&)>& WriteFault() {
  static std::function<bool(const std::string&)> fault;
  return fault;
}

template <class Action>
void WriteStep(const std::string& path, Action action) {
  if (WriteFault() && WriteFault()(path)) Fail("write", path, EIO);
  if (!action()) Fail("write", path);
}

}  // namespace

std::string JoinPath(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  while (folder.ends_with('/')) folder.remove_suffix(1);
  while (name.starts_with('/')) name.remove_prefix(1);
  return fmt::format("{}/{}", folder, name);
}

bool FileExists(const std::string& path) { return FileWriteTime(path).has_value(); }

std::optional<std::int64_t> FileWriteTime(const std::string& path) {
  struct stat status{};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return std::int64_t{status.st_mtim.tv_sec} * 1000 + status.st_mtim.tv_nsec / 1'000'000;
}

std::string ReadFile(const std::string& path) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat status{};
  if (file.get() < 0 || fstat(file.get(), &status) != 0) Fail("read", path);
  if (S_ISDIR(status.st_mode)) Fail("read", path, EISDIR);
  if (status.st_size > kMaxFileSize) Fail("read", path, EFBIG);

  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[1 << 16];
  while (const ssize_t count = read(file.get(), buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) bytes.append(buffer, static_cast<std::size_t>(count));
    if (std::cmp_greater(bytes.size(), kMaxFileSize)) Fail("read", path, EFBIG);
  }
  return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  const std::string folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) CreateFolder(folder);

  const std::string temporary = fmt::format("{}.{}.tmp", path, getpid());
  try {
    std::optional<Descriptor> file;
    WriteStep(path, [&] {
      return file.emplace(open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)).get() >= 0;
    });
    WriteStep(path, [&] { return WriteAll(file->get(), bytes); });
    WriteStep(path, [&] { return fsync(file->get()) == 0; });
    WriteStep(path, [&] { return file->Close(); });
    WriteStep(path, [&] { return rename(temporary.c_str(), path.c_str()) == 0; });
  } catch (const IoError&) {
    unlink(temporary.c_str());
    throw;
  }
}

bool RemoveFile(const std::string& path) {
  if (unlink(path.c_str()) == 0) return true;
  if (errno != ENOENT) Fail("remove", path);
  return false;
}

std::string MoveFileAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int number = 2; access(aside.c_str(), F_OK) == 0; ++number) {
    aside = fmt::format("{}.damaged{}", path, number);
  }
  if (rename(path.c_str(), aside.c_str()) != 0) Fail("rename", path);
  return aside;
}

void CreateFolder(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) Fail("create the folder", path, error.value());
}

void SetWriteFault(std::function<bool(const std::string&)> shouldFail) {
  WriteFault() = std::move(shouldFail);
  detail::AtRunEnd([] { WriteFault() = nullptr; });
}

}  // namespace engine
