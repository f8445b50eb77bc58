/*
 * Parses a text or starts an empty document, then runs the caller's transfer on its root.
 */
#include "engine/data/records.h"

#include <nlohmann/json.hpp>

namespace engine::detail {

void ReadJsonText(std::string_view text, const FieldContext& context, const Transferrer& transfer) {
  const Json json = ParseJson(text, context.source);
  transfer(Field::Reading(json, context));
}

std::string WriteJsonText(bool isIndented, const Transferrer& transfer) {
  Json json;
  const FieldContext context;
  transfer(Field::Writing(json, context));
  // An indent of -1 keeps everything on one line. Invalid UTF-8 is replaced where dump would
  // otherwise throw.
  return json.dump(isIndented ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine::detail
