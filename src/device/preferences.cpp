/*
 * Keeps integers and strings in memory over a JSON file, which is read at construction and written
 * by Save when something has changed. A damaged file is moved aside and the store starts empty. A
 * file that cannot be read is left alone and the store marked unread: changes and deletions then
 * gather until Save manages to read the file and lay them over its contents.
 */
#include "device/preferences.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "device/device.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/data/json.h"

namespace device {
namespace {

// Lets RunState build the store without arguments. The path is taken from the options at that
// moment, so Configure has to come before the first use.
struct CurrentStore {
  static std::string Path() {
    const std::string& folder = CurrentOptions().dataFolder;
    return folder.empty() ? "" : engine::JoinPath(folder, Preferences::kFileName);
  }

  Preferences store{Path()};
};

bool IsInt(const engine::Json& value) {
  // Tested first because large unsigned values would wrap in a signed read: 18446744073709551615
  // would become -1 and pass for an int.
  if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
  return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace

Preferences& Preferences::Current() { return engine::RunState<CurrentStore>().store; }

Preferences::Preferences(std::string path) : _path(std::move(path)) {
  if (!engine::FileExists(_path)) return;
  const std::optional<std::string> text = Read();
  _isUnread = !text;
  if (text) LoadOrSetAside(*text);
}

Preferences::~Preferences() { Save(); }

// A read that fails says nothing about what the file holds.
std::optional<std::string> Preferences::Read() const {
  try {
    return engine::ReadFile(_path);
  } catch (const engine::IoError& error) {
    engine::LogError(
        fmt::format("The preferences cannot be read, and are left as they are: {}", error.what()));
    return std::nullopt;
  }
}

Preferences::Values Preferences::Parse(const std::string& text) const {
  const engine::Json document = engine::ParseJson(text, _path);
  if (!document.is_object()) throw engine::FormatError(_path + ": not an object");
  Values values;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (IsInt(value)) {
      values[key] = value.get<int>();
    } else {
      // One such value, for example 1.5, true or 3000000000, makes the whole file count as
      // damaged.
      throw engine::FormatError(fmt::format("{}: \"{}\" is neither an integer nor a string", _path, key));
    }
  }
  return values;
}

void Preferences::LoadOrSetAside(const std::string& text) {
  try {
    _values = Parse(text);
  } catch (const engine::Error& error) {
    _values.clear();
    engine::LogError(fmt::format("The preferences are damaged and start afresh: {}", error.what()));
    // Left in place, the damaged file would be overwritten by the next save.
    engine::RunLogged([&] { engine::MoveFileAside(_path); });
  }
}

// What the file holds comes first, and this run's changes over it.
bool Preferences::ReadWhatWasUnread() {
  // This run's values step aside while the file loads into _values, and are put back if it still
  // cannot be read.
  Values changed = std::exchange(_values, {});
  if (engine::FileExists(_path)) {
    const std::optional<std::string> text = Read();
    if (!text) {
      _values = std::move(changed);
      return false;
    }
    LoadOrSetAside(*text);
  }
  // Deletions go before changes, so a key deleted and then set again survives. With a=1 and b=2 in
  // the file, deleting a and then setting it to 5 gives a=5 and b=2.
  for (const std::string& key : _deletedUnread) _values.erase(key);
  for (auto& [key, value] : changed) _values.insert_or_assign(key, std::move(value));
  _isUnread = false;
  _deletedUnread.clear();
  return true;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
  // Writing waits for the disk, so storing what is there already must not count as a change.
  const auto found = _values.find(key);
  if (found != _values.end() && found->second == value) return;
  _values[std::string(key)] = std::move(value);
  _hasChanges = true;
}

void Preferences::DeleteKey(std::string_view key) {
  if (_values.erase(std::string(key)) > 0) _hasChanges = true;
  // The unread file may hold the key even when memory does not, so the deletion is noted for the
  // later merge.
  if (_isUnread) {
    _deletedUnread.emplace(key);
    _hasChanges = true;
  }
}

bool Preferences::Save() {
  if (!_hasChanges || _path.empty()) return true;
  // Written over with this run's values alone, the unread file would lose all the rest.
  if (_isUnread && !ReadWhatWasUnread()) return false;
  engine::Json document = engine::Json::object();
  for (const auto& [key, value] : _values) {
    std::visit([&](const auto& held) { document[key] = held; }, value);
  }
  engine::RunLogged([&] {
    // One string that is not UTF-8 must not keep all the rest from being saved.
    engine::WriteFile(_path, document.dump(2, ' ', false, engine::Json::error_handler_t::replace) + "\n");
    // Reached only when the write did not throw. Otherwise the flag stays set, Save answers false
    // and a later call tries again.
    _hasChanges = false;
  });
  return !_hasChanges;
}

}  // namespace device
