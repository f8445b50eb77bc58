#include "engine/base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/log.h"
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
  Descriptor(Descriptor&& other) noexcept : _number(other.Release()) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (_number >= 0) close(_number);
  }

  int get() const { return _number; }
  int Release() { return std::exchange(_number, -1); }
  bool Close() { return close(Release()) == 0; }

 private:
  int _number;
};

// Set on the frame loop's thread and asked by writes on any, so each is held whole while it is asked.
template <class Function>
class Hook {
 public:
  std::shared_ptr<const Function> Get() const {
    const std::lock_guard lock(_mutex);
    return _function;
  }
  void Set(Function function) {
    auto held = function ? std::make_shared<const Function>(std::move(function)) : nullptr;
    const std::lock_guard lock(_mutex);
    _function = std::move(held);
  }

 private:
  mutable std::mutex _mutex;
  std::shared_ptr<const Function> _function;
};

using FaultHook = Hook<std::function<bool(const std::string&)>>;

bool IsFaulted(const FaultHook& hook, const std::string& path) {
  const auto fault = hook.Get();
  return fault && (*fault)(path);
}

struct TestHooks {
  FaultHook writeFault;
  FaultHook readFault;
  Hook<WriteCall> writeCall;
};

// Not a `RunState`, which a write at the very end of a run would bring back to life.
TestHooks& Hooks() {
  static TestHooks hooks;
  return hooks;
}

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto call = Hooks().writeCall.Get();
    const ssize_t written =
        call ? (*call)(file, bytes.data(), bytes.size()) : write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // Nothing written and no error to say why: asking again would never end.
    if (written == 0) errno = EIO;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Until the folder is flushed, a power cut may still undo the rename. A file system that cannot flush a
// folder says so with EINVAL, and then there is nothing more to do.
bool FlushFolder(const std::string& folder) {
  const Descriptor descriptor(
      open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return descriptor.get() >= 0 && (fsync(descriptor.get()) == 0 || errno == EINVAL);
}

// Tells apart the writes of several runs at once.
std::string TemporaryName(const std::string& path) { return fmt::format("{}.{}.tmp", path, getpid()); }

// The process that began the write whose temporary file this is.
std::optional<pid_t> WriterOf(std::string_view fileName) {
  if (!fileName.ends_with(".tmp")) return std::nullopt;
  fileName.remove_suffix(4);
  const std::string_view number = fileName.substr(fileName.rfind('.') + 1);
  pid_t writer = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), writer);
  if (error != std::errc() || end != number.data() + number.size() || writer <= 0) return std::nullopt;
  return writer;
}

// A write of another run that still goes on is left alone. A process that has ended, or this one before it
// has written anything, will never finish its write; and one that began long ago was cut short by a restart
// of the device, after which its number may be anyone's.
bool IsUnfinished(const std::filesystem::directory_entry& entry) {
  using namespace std::chrono;
  constexpr auto kLongestWrite = minutes(1);
  const std::optional<pid_t> writer = WriterOf(entry.path().filename().native());
  std::error_code error;
  if (!writer || !entry.is_regular_file(error)) return false;
  if (*writer == getpid() || (kill(*writer, 0) != 0 && errno == ESRCH)) return true;
  const std::optional<std::int64_t> written = FileWriteTime(entry.path().native());
  const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  return written && now - *written > milliseconds(kLongestWrite).count();
}

// Asks the tests' fault first. Throws for a folder too, which would open.
Descriptor OpenToRead(const std::string& path, struct stat& status) {
  if (IsFaulted(Hooks().readFault, path)) Fail("read", path, EIO);
  Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0 || fstat(file.get(), &status) != 0) Fail("read", path);
  if (S_ISDIR(status.st_mode)) Fail("read", path, EISDIR);
  return file;
}

template <class Action>
void WriteStep(const std::string& path, Action action) {
  if (IsFaulted(Hooks().writeFault, path)) Fail("write", path, EIO);
  if (!action()) Fail("write", path);
}

// The last step: once the rename is done, the file is the new one whatever follows.
void FlushFolderOf(const std::string& path, const std::string& folder) {
  const bool isFaulted = IsFaulted(Hooks().writeFault, path);
  if (!isFaulted && FlushFolder(folder)) return;
  throw FolderNotFlushed(
      fmt::format("cannot flush the folder of {}: {}", path, std::strerror(isFaulted ? EIO : errno)));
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
  struct stat status{};
  const Descriptor file = OpenToRead(path, status);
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

FileReader::FileReader(std::string path) : _path(std::move(path)), _file(-1) {
  struct stat status{};
  Descriptor file = OpenToRead(_path, status);
  // Pieces are read by their place, which only a plain file has.
  if (!S_ISREG(status.st_mode)) Fail("read", _path, EINVAL);
  _size = static_cast<std::uint64_t>(status.st_size);
  _file = file.Release();
}

FileReader::~FileReader() { close(_file); }

std::string FileReader::Read(std::uint64_t offset, std::size_t length) const {
  const std::uint64_t left = _size - std::min(offset, _size);
  std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(length, left)), '\0');
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t count =
        pread(_file, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) Fail("read", _path);
    // The file has become shorter since it was opened.
    if (count == 0) Fail("read", _path, EIO);
    done += static_cast<std::size_t>(count);
  }
  return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  const std::string folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) CreateFolder(folder);

  const std::string temporary = TemporaryName(path);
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
  FlushFolderOf(path, folder);
}

void RemoveUnfinishedWrites(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<fs::path> unfinished;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error),
       end;
       !error && entry != end; entry.increment(error)) {
    if (IsUnfinished(*entry)) unfinished.push_back(entry->path());
  }
  for (const fs::path& path : unfinished) {
    RunLogged([&] {
      if (RemoveFile(path)) Log("Removed what an unfinished write left: " + path.native());
    });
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
  Hooks().writeFault.Set(std::move(shouldFail));
  detail::AtRunEnd([] { Hooks().writeFault.Set(nullptr); });
}

void SetWriteCall(WriteCall call) {
  Hooks().writeCall.Set(std::move(call));
  detail::AtRunEnd([] { Hooks().writeCall.Set(nullptr); });
}

void SetReadFault(std::function<bool(const std::string&)> shouldFail) {
  Hooks().readFault.Set(std::move(shouldFail));
  detail::AtRunEnd([] { Hooks().readFault.Set(nullptr); });
}

}  // namespace engine
