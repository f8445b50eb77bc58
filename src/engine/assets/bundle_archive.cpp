/*
 * Reads zip archives as bundle sources through libzip, either from bytes in memory or from a file
 * through callbacks. Both constructors open the archive and then walk its table of contents, which
 * enforces the limits and fills the index that lookups use. An entry's data is unpacked only when
 * it is read. Damage ends in `FormatError`, and a failed file read or a lack of memory in
 * `IoError`, so that a caller can tell a bad bundle from a passing trouble.
 */
#include "engine/assets/bundle_archive.h"

#include <fmt/core.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <optional>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/tasks/waits.h"

namespace engine {
namespace {

constexpr zip_int64_t kMaxEntries = 10'000;
// Unpacked sizes.
constexpr zip_uint64_t kMaxEntryBytes = 64 << 20;
constexpr zip_uint64_t kMaxTotalBytes = 256 << 20;

// Hands libzip what it asks of a file and no more, and keeps the reason of a failed read, which is no sign
// of damage.
class FileFeed {
 public:
  explicit FileFeed(const std::string& path) : _file(path) { zip_error_init(&_error); }
  FileFeed(const FileFeed&) = delete;
  FileFeed& operator=(const FileFeed&) = delete;
  ~FileFeed() { zip_error_fini(&_error); }

  std::uint64_t Size() const { return _file.Size(); }
  const std::optional<IoError>& Failure() const { return _failure; }

  // libzip takes a plain function and a state pointer, so this passes each command on to the
  // object behind that pointer.
  static zip_int64_t Answer(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    return static_cast<FileFeed*>(state)->Answer(data, length, command);
  }

 private:
  zip_int64_t Answer(void* data, zip_uint64_t length, zip_source_cmd_t command) {
    switch (command) {
      // Each opening starts again from the beginning of the file.
      case ZIP_SOURCE_OPEN: _offset = 0; return 0;
      case ZIP_SOURCE_READ: return Read(static_cast<char*>(data), length);
      case ZIP_SOURCE_CLOSE:
      // Nothing to release: the `ZipSource` owns this object, and `Failure` must still be readable
      // after libzip has let go of the source.
      case ZIP_SOURCE_FREE: return 0;
      case ZIP_SOURCE_STAT: {
        zip_stat_t* status = static_cast<zip_stat_t*>(data);
        zip_stat_init(status);
        status->size = _file.Size();
        // libzip trusts only the fields flagged as valid, and the size is the one given.
        status->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
      }
      case ZIP_SOURCE_ERROR: return zip_error_to_data(&_error, data, length);
      case ZIP_SOURCE_SEEK: {
        const zip_int64_t offset =
            zip_source_seek_compute_offset(_offset, _file.Size(), data, length, &_error);
        if (offset < 0) return -1;
        _offset = static_cast<std::uint64_t>(offset);
        return 0;
      }
      case ZIP_SOURCE_TELL: return static_cast<zip_int64_t>(_offset);
      case ZIP_SOURCE_SUPPORTS:
        // The list ends at -1, and must name the commands handled above: libzip decides from it
        // whether it can seek in the source.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_SUPPORTS, -1);
      default: zip_error_set(&_error, ZIP_ER_OPNOTSUPP, 0); return -1;
    }
  }

  zip_int64_t Read(char* data, zip_uint64_t length) {
    try {
      const std::string bytes = _file.Read(_offset, static_cast<std::size_t>(length));
      std::copy(bytes.begin(), bytes.end(), data);
      // Moves on by what was really read, which may be less than was asked for near the end of the
      // file.
      _offset += bytes.size();
      return static_cast<zip_int64_t>(bytes.size());
    } catch (const IoError& error) {
      // An exception must not pass through libzip's C code, so it is kept here for `OpenArchive`
      // to throw again, and libzip is told of a read error.
      _failure = error;
      zip_error_set(&_error, ZIP_ER_READ, EIO);
      return -1;
    }
  }

  FileReader _file;
  std::uint64_t _offset = 0;
  zip_error_t _error;
  std::optional<IoError> _failure;
};

class ZipSource final : public BundleSource {
 public:
  ZipSource(std::string name, std::string bytes) : _name(std::move(name)), _bytes(std::move(bytes)) {
    // The library would take this for a new, empty archive.
    if (_bytes.empty()) Fail("the bundle is empty");
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the bytes in this object's ownership. libzip reads them in place, so `_bytes`
    // must not change while the archive is open.
    OpenArchive(zip_source_buffer_create(_bytes.data(), _bytes.size(), 0, &error), error);
    ReadContents();
  }

  // Reads no more of the file than libzip needs for what is asked of it.
  explicit ZipSource(const std::string& path) : _name(path), _feed(std::make_unique<FileFeed>(path)) {
    if (_feed->Size() == 0) Fail("the bundle is empty");
    zip_error_t error;
    zip_error_init(&error);
    OpenArchive(zip_source_function_create(&FileFeed::Answer, _feed.get(), &error), error);
    ReadContents();
  }

  bool Has(std::string_view entry) const override { return _entries.contains(ToLower(entry)); }

  std::string Read(std::string_view name) const override {
    // The index gives the entry's position and the size that was checked at opening, so the
    // allocation below stays within `kMaxEntryBytes`.
    const auto found = _entries.find(ToLower(name));
    if (found == _entries.end()) throw KeyNotFoundError(fmt::format("{}: there is no entry {}", _name, name));
    const Entry& entry = found->second;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
        zip_fopen_index(_archive.get(), entry.index, 0), zip_fclose);
    if (!file) {
      FailReading(*zip_get_error(_archive.get()),
                  fmt::format("cannot open {}: {}", name, zip_strerror(_archive.get())));
    }

    // The checksum is tested at the end of the data, so one more read must find that end.
    std::string bytes(entry.size, '\0');
    char extra = 0;
    // The first read must fill the whole stated size. The second gives 0 at a proper end, 1 when
    // the data runs on past that size, and -1 when the checksum fails.
    if (std::cmp_not_equal(zip_fread(file.get(), bytes.data(), bytes.size()), bytes.size()) ||
        zip_fread(file.get(), &extra, 1) != 0) {
      FailReading(*zip_file_get_error(file.get()), fmt::format("{} is damaged", name));
    }
    return bytes;
  }

  std::vector<std::string> Entries() const override {
    std::vector<std::string> names;
    // The names as the archive spells them, in the order of their lower-case keys.
    for (const auto& [key, entry] : _entries) names.push_back(entry.name);
    return names;
  }

 private:
  struct Entry {
    std::string name;
    zip_uint64_t index;
    zip_uint64_t size;
  };

  [[noreturn]] void Fail(std::string_view reason) const {
    throw FormatError(fmt::format("{}: {}", _name, reason));
  }

  // The library, or the inflater under it, could not allocate what it needed: no sign of damage, and the
  // same read may well succeed later.
  static bool IsShortOfMemory(const zip_error_t& error) {
    const int code = zip_error_code_zip(&error);
    // The inflater's own code counts only under `ZIP_ER_ZLIB`; with other codes the system part
    // means something else.
    return code == ZIP_ER_MEMORY || (code == ZIP_ER_ZLIB && zip_error_code_system(&error) == Z_MEM_ERROR);
  }
  [[noreturn]] void FailForMemory() const {
    throw IoError(fmt::format("{}: out of memory while reading it", _name));
  }
  [[noreturn]] void FailReading(const zip_error_t& error, std::string_view reason) const {
    if (IsShortOfMemory(error)) FailForMemory();
    Fail(reason);
  }

  // Takes the source, and the error that its making may have set.
  void OpenArchive(zip_source_t* source, zip_error_t& error) {
    // An archive that opens takes over the source. When it fails to open, the source is still
    // ours, and is freed below.
    if (source) _archive.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
    // The text belongs to the error, so it is copied, and the memory test made, before
    // `zip_error_fini`.
    const std::string reason = zip_error_strerror(&error);
    const bool isShortOfMemory = IsShortOfMemory(error);
    zip_error_fini(&error);
    if (_archive) return;
    zip_source_free(source);
    // A failed file read comes first: libzip would report it as an archive that does not open, and
    // it would pass for damage.
    if (_feed && _feed->Failure()) throw *_feed->Failure();
    if (isShortOfMemory) FailForMemory();
    Fail("not a bundle: " + reason);
  }

  void ReadContents() {
    const zip_int64_t count = zip_get_num_entries(_archive.get(), 0);
    if (count > kMaxEntries) Fail("too many entries");
    zip_uint64_t total = 0;
    for (zip_uint64_t index = 0; std::cmp_less(index, count); ++index) {
      zip_stat_t status;
      if (zip_stat_index(_archive.get(), index, 0, &status) != 0) Fail(zip_strerror(_archive.get()));
      const std::string name = status.name;
      // Folders have entries of their own in a zip, with names that end in a slash, and hold no
      // data.
      if (name.ends_with('/')) continue;
      if (status.size > kMaxEntryBytes) Fail(name + " is too large");
      total += status.size;
      // Four entries of 64 MiB just fit, and a fifth fails here though its own size is allowed.
      // The sum cannot overflow, as both the count and each size are bounded before it.
      if (total > kMaxTotalBytes) Fail("the bundle is too large");
      // Names that differ only in case clash too, since lookups could reach only one of them.
      if (!_entries.try_emplace(ToLower(name), Entry{name, index, status.size}).second)
        Fail(name + " occurs twice");
    }
  }

  std::string _name;
  // Empty when the bundle is read through `_feed`. Members are destroyed in reverse order, so the
  // archive goes before the bytes it reads.
  std::string _bytes;
  std::unique_ptr<FileFeed> _feed;  // outlives the archive, which reads through it
  std::unique_ptr<zip_t, void (*)(zip_t*)> _archive{nullptr, zip_discard};
  std::map<std::string, Entry> _entries;  // by lower-case name
};

}  // namespace

std::shared_ptr<Bundle> OpenBundle(std::string name, std::string bytes) {
  // The name is copied here because the next line moves it.
  auto source = std::make_unique<ZipSource>(name, std::move(bytes));
  return std::make_shared<Bundle>(std::move(name), std::move(source));
}

// The whole file is read first, so the bundle does not need it afterwards.
std::shared_ptr<Bundle> OpenBundleFile(const std::string& path) { return OpenBundle(path, ReadFile(path)); }

// Constructing the source is the check, and the object is dropped at once.
void CheckBundleFile(const std::string& path) { const ZipSource contents(path); }

Task<std::shared_ptr<Bundle>> OpenBundleFileAsync(std::string path) {
  // The wait comes first, so a failure also arrives through the task. The reading after it runs in
  // one go, within that frame.
  co_await NextFrame();
  co_return OpenBundleFile(path);
}

void VerifyBundle(const Bundle& bundle) {
  // The bytes are thrown away: `Read` throws for an entry whose size or checksum does not match.
  for (const std::string& entry : bundle.Source().Entries()) bundle.Source().Read(entry);
}

}  // namespace engine
