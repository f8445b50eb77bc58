#pragma once

#include <map>
#include <vector>

#include "core/collections/item_access.h"
#include "core/prelude.h"
#include "engine/data/fields.h"

namespace ribbon {

// A dictionary of values by their `ID()`, stored as the list of its values.
template <class Key, class Value>
class SerializableDictionarySortedByID : public std::map<Key, Value> {
 public:
  // Reading two values with one id throws `FormatError`.
  friend void Transfer(const Field& field, SerializableDictionarySortedByID& dictionary) {
    std::vector<Value> values;
    for (const auto& [id, value] : dictionary) values.push_back(value);
    field.Record([&](Fields& fields) { fields("values", values); });
    if (!field.IsReading()) return;

    dictionary.clear();
    for (const Value& value : values) {
      if (!dictionary.emplace(Pointee(value).ID(), value).second) field.Fail("two values have the same id");
    }
  }
};

}  // namespace ribbon
