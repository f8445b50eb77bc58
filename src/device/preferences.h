#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace device {

// Integers and strings by key, kept as one flat JSON object. Changes reach the disk with `Save`, on pause and
// at the end of the run. A damaged file is logged and moved aside, and the store starts empty.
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

  template <class T>
  const T* Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
  }

  void Load();
  void Set(std::string_view key, Value value);

  std::string _path;
  std::map<std::string, Value, std::less<>> _values;
  bool _hasChanges = false;
};

}  // namespace device
