#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace device {

// Integers and strings by key, kept as one flat JSON object. Changes reach the disk with `Save`, on pause and
// at the end of the run. A damaged file is logged and moved aside, and the store starts empty. A file that
// cannot be read is logged and left as it is: the store starts empty too, and each save first reads the file
// again, keeping what it holds under the changes of this run, and saves nothing while it still cannot.
class Preferences {
 public:
  static constexpr char kFileName[] = "preferences.json";

  // The store in the data folder.
  static Preferences& Current();

  // With an empty path nothing is read or written.
  explicit Preferences(std::string path);
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;
  ~Preferences();

  bool HasKey(std::string_view key) const { return _values.contains(key); }
  // The fallback also serves for a key that holds the other type.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void DeleteKey(std::string_view key);

  // A failure is logged and gives false; the changes are then kept for the next save.
  bool Save();

 private:
  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  template <class T>
  const T* Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
  }

  std::optional<std::string> Read() const;
  Values Parse(const std::string& text) const;
  void LoadOrSetAside(const std::string& text);
  bool ReadWhatWasUnread();
  void Set(std::string_view key, Value value);

  std::string _path;
  Values _values;
  bool _hasChanges = false;
  bool _isUnread = false;
  // The keys that this run deleted while the file could not be read, and which it may still hold.
  std::set<std::string, std::less<>> _deletedUnread;
};

}  // namespace device
