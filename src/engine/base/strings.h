#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

enum class EmptyPieces { Drop, Keep };

// Cuts at every one of the separator characters.
std::vector<std::string> Split(std::string_view text, std::string_view separators,
                               EmptyPieces empties = EmptyPieces::Drop);
std::string_view Trim(std::string_view text);
// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// A decimal 32-bit integer with an optional sign and surrounding blanks.
std::optional<int> ParseInt(std::string_view text);
// A class's name without its namespaces.
std::string SimpleName(const std::type_info& type);

}  // namespace engine
