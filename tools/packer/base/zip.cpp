#include "packer/base/zip.h"

#include <zip.h>

#include <ctime>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace packer {
namespace {

void Require(bool done) {
  if (!done) throw std::runtime_error("the archive cannot be written");
}

// Zip files hold local time, so this gives the same stamp in every time zone.
time_t FixedTime() {
  std::tm noon{};
  noon.tm_year = 100;
  noon.tm_mday = 15;
  noon.tm_hour = 12;
  noon.tm_isdst = -1;
  return std::mktime(&noon);
}

// libzip fills in static data on its first opening, without a lock; a thread that sees half of it fails.
zip_t* OpenForWriting(zip_source_t* memory) {
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  return zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
}

void AddEntry(zip_t* archive, const std::string& name, const std::string& bytes) {
  static const time_t kTime = FixedTime();
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) zip_source_free(source);
  Require(index >= 0);
  const bool compressed_already = name.ends_with(".png");
  Require(zip_set_file_compression(archive, index, compressed_already ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) ==
          0);
  Require(zip_file_set_mtime(archive, index, kTime, 0) == 0);
}

}  // namespace

std::string Zip(const Entries& entries) {
  // libzip writes nothing for an archive without entries; this is the bare end record.
  if (entries.empty()) return std::string("PK\5\6") + std::string(18, '\0');

  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(OpenForWriting(memory.get()), zip_discard);
  Require(archive != nullptr);
  zip_source_keep(memory.get());
  for (const auto& [name, bytes] : entries) AddEntry(archive.get(), name, bytes);
  Require(zip_close(archive.get()) == 0);
  archive.release();

  zip_stat_t stat;
  Require(zip_source_stat(memory.get(), &stat) == 0 && zip_source_open(memory.get()) == 0);
  std::string bytes(stat.size, '\0');
  Require(zip_source_read(memory.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
  zip_source_close(memory.get());
  return bytes;
}

}  // namespace packer
