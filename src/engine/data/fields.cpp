/*
 * Moves values between C++ variables and a JSON document, using the same calls in both directions.
 * A Field points at one JSON value, through `_in` when reading or `_out` when writing, and its
 * methods branch on which is set. Record hands a Fields to the record's declaration, which opens
 * each named member in turn and transfers it. A Field made by Element or Member also points to its
 * parent, which must therefore stay in place while the child is used; Fail follows these links to
 * name the faulty place.
 */
#include "engine/data/fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/errors.h"

namespace engine {
namespace {

// The double that prints as the float does: 0.1, not 0.10000000149.
double Shortest(float value) {
  char text[32];
  double result = value;
  // to_chars writes the fewest digits that still give back the same float; reading those as a
  // double makes the JSON number equally short.
  std::from_chars(text, std::to_chars(text, text + sizeof text, value).ptr, result);
  return result;
}

// The last numbers may be left out, down to `required`.
void TransferNumbers(const Field& field, std::initializer_list<float*> numbers, std::size_t required) {
  const std::size_t length = field.List(numbers.size());
  if (length < required || length > numbers.size()) field.Fail(fmt::format("expected {} numbers", required));
  // Only the numbers present are assigned, so a Vec3 read from [1, 2] keeps its z.
  for (std::size_t i = 0; i < length; ++i) field.Element(i).Value(*numbers.begin()[i]);
}

}  // namespace

Field Field::Reading(const Json& json, const FieldContext& context) {
  Field field;
  field._in = &json;
  field._context = &context;
  return field;
}

Field Field::Writing(Json& json, const FieldContext& context) {
  Field field;
  field._out = &json;
  field._context = &context;
  return field;
}

bool Field::IsText() const { return _in && _in->is_string(); }
bool Field::IsList() const { return _in && _in->is_array(); }

void Field::Fail(std::string_view reason) const {
  std::string place;
  // Climbs to the root, which has no parent, putting each step in front: the third element of
  // "items" gives ".items[2]".
  for (const Field* step = this; step->_parent; step = step->_parent) {
    place.insert(0, step->_key.empty() ? fmt::format("[{}]", step->_index) : fmt::format(".{}", step->_key));
  }
  throw FormatError(fmt::format("{}{}{}: {}", _context->source, place.empty() ? "" : " ", place, reason));
}

std::size_t Field::List(std::size_t length) const {
  // All elements are made at once, so the pointers that Element takes stay valid while the others
  // are filled.
  if (_out) {
    *_out = Json::array_t(length);
    return length;
  }
  if (!_in->is_array()) Fail("expected a list");
  return _in->size();
}

Field Field::Element(std::size_t index) const {
  Field element = _in ? Reading(_in->at(index), *_context) : Writing(_out->at(index), *_context);
  element._parent = this;
  element._index = index;
  return element;
}

std::vector<std::string> Field::Keys() const {
  std::vector<std::string> keys;
  if (_out) {
    *_out = Json::object();
    return keys;
  }
  if (!_in->is_object()) Fail("expected an object");
  for (auto member = _in->begin(); member != _in->end(); ++member) keys.push_back(member.key());
  return keys;
}

std::optional<Field> Field::Member(std::string_view key) const {
  Field member;
  if (_out) {
    // An ordered object keeps its members in a vector, so adding a key can move the earlier ones.
    // Finish with one member before opening the next.
    member._out = &(*_out)[std::string(key)];
  } else {
    const auto found = _in->find(key);
    if (found == _in->end() || found->is_null()) return std::nullopt;
    member._in = &*found;
  }
  member._context = _context;
  member._parent = this;
  member._key = key;
  return member;
}

void Field::Value(bool& value) const {
  if (_out) return void(*_out = value);
  if (!_in->is_boolean()) Fail("expected true or false");
  value = _in->get<bool>();
}

void Field::Value(std::int64_t& value) const {
  if (_out) return void(*_out = value);
  constexpr double kLimit = 9e18;
  // NAN is unequal to itself, so anything that is not a number fails the test below.
  const double number = _in->is_number() ? _in->get<double>() : NAN;
  // The limit lies just inside the 64-bit range, so the conversion below cannot overflow. 2.0
  // passes and 2.5 does not.
  if (number != std::trunc(number) || std::abs(number) > kLimit) Fail("expected a whole number");
  value = _in->get<std::int64_t>();
}

void Field::Value(int& value) const {
  std::int64_t wide = value;
  Value(wide);
  // 3000000000 is a valid 64-bit number but fails here, before `value` is touched.
  if (!std::in_range<int>(wide)) Fail("the number is out of range");
  if (_in) value = static_cast<int>(wide);
}

void Field::Value(double& value) const {
  if (_out) return void(*_out = value);
  if (!_in->is_number()) Fail("expected a number");
  value = _in->get<double>();
}

void Field::Value(float& value) const {
  if (_out) return void(*_out = Shortest(value));
  double wide = 0;
  Value(wide);
  // Checked while still a double, since casting one beyond the float range, such as 1e39, is
  // undefined.
  if (std::abs(wide) > std::numeric_limits<float>::max()) Fail("the number is out of range");
  value = static_cast<float>(wide);
}

void Field::Value(std::string& value) const {
  if (_out) return void(*_out = value);
  if (!_in->is_string()) Fail("expected a text");
  value = _in->get<std::string>();
}

void Field::Value(Vec2& value) const { TransferNumbers(*this, {&value.x, &value.y}, 2); }
void Field::Value(Vec3& value) const { TransferNumbers(*this, {&value.x, &value.y, &value.z}, 2); }

void Field::Value(Color& value) const {
  // Writing comes this way too, as IsText is false then, so a colour is written as four numbers.
  // Three numbers read leave the alpha as it was.
  if (!IsText()) return TransferNumbers(*this, {&value.r, &value.g, &value.b, &value.a}, 3);
  const std::optional<Color> color = Color::FromHex(_in->get_ref<const std::string&>());
  if (!color) Fail("expected #rrggbb or #rrggbbaa");
  value = *color;
}

void Field::Record(const std::function<void(Fields&)>& declare) const {
  // Makes a record that declares no fields come out as {} and not as null.
  if (_out) *_out = Json::object();
  if (_in && !_in->is_object()) Fail("expected an object");
  Fields fields;
  fields._record = this;
  declare(fields);
  // The check must follow `declare`, which fills the list of known names.
  if (!_in || !_context->isStrict) return;
  for (auto member = _in->begin(); member != _in->end(); ++member) {
    if (std::ranges::find(fields._declared, member.key()) == fields._declared.end()) {
      Fail(fmt::format("unknown field \"{}\"", member.key()));
    }
  }
}

std::optional<Field> Fields::Open(std::string_view name) {
  // FindMethod sets no record, so a declaration run for it passes over the fields and leaves their
  // values alone.
  if (!_record) return std::nullopt;
  _declared.push_back(name);
  return _record->Member(name);
}

void Fields::Method(std::string_view name, std::function<void()> method) {
  // Of several methods with the wanted name, the last one declared wins.
  if (name == _wantedMethod) _method = std::move(method);
}

std::function<void()> Fields::FindMethod(const std::function<void(Fields&)>& declare, std::string_view name) {
  Fields fields;
  fields._wantedMethod = name;
  declare(fields);
  return std::move(fields._method);
}

}  // namespace engine
