#pragma once

#include "engine/data/fields.h"

// Records (see fields.h), or lists of them, to and from JSON text.
namespace engine {

namespace detail {
using Transferrer = std::function<void(const Field&)>;
void ReadJsonText(std::string_view text, const FieldContext& context, const Transferrer& transfer);
std::string WriteJsonText(bool isIndented, const Transferrer& transfer);
}  // namespace detail

// Unknown keys are ignored and absent ones keep the record's values. Bad JSON or a value of the wrong type
// throws `FormatError`, naming `source`.
template <class T>
void ReadJsonInto(T& record, std::string_view text, std::string_view source) {
  detail::ReadJsonText(text, {.source = source}, [&](const Field& field) { Transfer(field, record); });
}

template <class T>
T FromJson(std::string_view text, std::string_view source) {
  T record{};
  ReadJsonInto(record, text, source);
  return record;
}

// Keys come in the order of their declaration.
template <class T>
std::string ToJson(const T& record, bool isIndented = false) {
  // Declaring fields takes them by reference, but writing changes none.
  return detail::WriteJsonText(isIndented,
                               [&](const Field& field) { Transfer(field, const_cast<T&>(record)); });
}

}  // namespace engine
