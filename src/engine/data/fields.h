#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/data/json.h"

// A component or record declares its fields once, and that serves for reading, writing and reflection:
//
//   void DeclareFields(Fields& fields) {
//     fields("speed", speed);
//     fields.Method("OnClick", [this] { OnClick(); });
//   }
//
// A field is of any type that has a `Transfer` overload: those below, assets and data assets
// (`shared_ptr<T>`, in assets/bundle.h), and `Ref<T>`, `Prefab<T>` and `Action` (in scene/scene_fields.h).
namespace engine {

class Bundle;
class Fields;
class Node;

struct FieldContext {
  std::string_view source;  // names the document in errors
  bool isStrict = false;    // an unknown key is an error
  Bundle* bundle = nullptr;
  Node* node = nullptr;  // where paths start
};

// One place in a JSON document that is being read or written.
class Field {
 public:
  static Field Reading(const Json& json, const FieldContext& context);
  static Field Writing(Json& json, const FieldContext& context);

  bool IsReading() const { return _in != nullptr; }
  bool IsText() const;
  bool IsList() const;
  const FieldContext& Context() const { return *_context; }

  // Throws `FormatError` with the document's name and this place in it.
  [[noreturn]] void Fail(std::string_view reason) const;

  // The length of the list here. When writing, makes one of the given length.
  std::size_t List(std::size_t length) const;
  Field Element(std::size_t index) const;
  // The keys of the object here. When writing, makes it an object.
  std::vector<std::string> Keys() const;
  // When reading, none for a key that is absent or null. The key's text must outlive the result.
  std::optional<Field> Member(std::string_view key) const;

  void Value(bool& value) const;
  void Value(std::int64_t& value) const;
  void Value(int& value) const;
  void Value(double& value) const;
  void Value(float& value) const;
  void Value(std::string& value) const;
  void Value(Vec2& value) const;  // [x, y]
  void Value(Vec3& value) const;  // [x, y] or [x, y, z]
  void Value(Color& value) const;
  void Record(const std::function<void(Fields&)>& declare) const;

 private:
  Field() = default;

  const Json* _in = nullptr;
  Json* _out = nullptr;
  const FieldContext* _context = nullptr;
  const Field* _parent = nullptr;
  std::string_view _key;
  std::size_t _index = 0;
};

class Fields {
 public:
  // A key that the document lacks leaves the value as it is.
  template <class T>
  void operator()(std::string_view name, T& value) {
    if (const std::optional<Field> field = Open(name)) Transfer(*field, value);
  }

  // An operation that a template may bind by name (see `Action`).
  void Method(std::string_view name, std::function<void()> method);

  // The method of that name among those that `declare` offers, or an empty function.
  static std::function<void()> FindMethod(const std::function<void(Fields&)>& declare, std::string_view name);

 private:
  friend class Field;
  Fields() = default;
  std::optional<Field> Open(std::string_view name);

  const Field* _record = nullptr;
  std::vector<std::string_view> _declared;
  std::string_view _wantedMethod;
  std::function<void()> _method;
};

template <class T>
concept HasFields = requires(T& record, Fields& fields) { record.DeclareFields(fields); };

template <class T>
  requires requires(const Field& field, T& value) { field.Value(value); }
void Transfer(const Field& field, T& value) {
  field.Value(value);
}

template <HasFields T>
void Transfer(const Field& field, T& record) {
  field.Record([&](Fields& fields) { record.DeclareFields(fields); });
}

// Read by name or number, written as a number.
template <class E>
  requires std::is_enum_v<E>
void Transfer(const Field& field, E& value) {
  if (field.IsText()) {
    std::string name;
    field.Value(name);
    const std::optional<E> member = EnumFromName<E>(name);
    if (!member) field.Fail("unknown name \"" + name + "\"");
    value = *member;
  } else {
    int number = static_cast<int>(value);
    field.Value(number);
    value = static_cast<E>(number);
  }
}

template <class T>
void Transfer(const Field& field, std::vector<T>& list) {
  const std::size_t length = field.List(list.size());
  if (field.IsReading()) list.clear();
  for (std::size_t i = 0; i < length; ++i) {
    Transfer(field.Element(i), field.IsReading() ? list.emplace_back() : list[i]);
  }
}

template <class T>
void Transfer(const Field& field, std::optional<T>& value) {
  if (field.IsReading()) value.emplace();
  if (value) Transfer(field, *value);
}

template <class T, class Less>
void Transfer(const Field& field, std::map<std::string, T, Less>& map) {
  for (const std::string& key : field.Keys()) map.try_emplace(key);
  for (auto& [key, value] : map) {
    if (const std::optional<Field> member = field.Member(key)) Transfer(*member, value);
  }
}

}  // namespace engine
