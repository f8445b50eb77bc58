#pragma once

#include <nlohmann/json.hpp>

#include "packer/base/files.h"

namespace packer {

using Json = nlohmann::ordered_json;

Json ReadJson(const Path& file);

// The member `key`, or an empty list or object in its absence. Unlike a temporary, it is safe to loop over.
const Json& ListAt(const Json& object, const std::string& key);
const Json& ObjectAt(const Json& object, const std::string& key);

// Replaces each "${key}" or "${key.inner}" in the strings of `document` by that member of `values`. A string
// that is nothing but a placeholder takes the value's type. An unknown key throws.
Json Substitute(Json document, const Json& values);

// Drops the noise of float arithmetic, which would only bloat the files.
double Rounded(double value);

}  // namespace packer
