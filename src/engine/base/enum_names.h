#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

namespace detail {
inline constexpr int kFirstNamedValue = -1;
inline constexpr int kNamedValueCount = 50;

// The compiler spells the function "... [Value = ns::Enum::Member]", or "(ns::Enum)7" for a gap.
template <auto Value>
constexpr auto MemberName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(":) ") + 1);
  return text[0] <= '9' ? std::string_view() : text;
}

template <class E>
inline constexpr auto kMemberNames = []<int... I>(std::integer_sequence<int, I...>) {
  return std::array<std::string_view, sizeof...(I)>{MemberName<static_cast<E>(kFirstNamedValue + I)>()...};
}(std::make_integer_sequence<int, kNamedValueCount>());
}  // namespace detail

// The name of a member of an `enum class` whose values lie from -1 to 48; empty for any other value.
template <class E>
constexpr std::string_view EnumName(E value) {
  const long long index = static_cast<long long>(value) - detail::kFirstNamedValue;
  return index >= 0 && index < detail::kNamedValueCount ? detail::kMemberNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (int i = 0; i < detail::kNamedValueCount && !name.empty(); ++i) {
    if (detail::kMemberNames<E>[i] == name) return static_cast<E>(detail::kFirstNamedValue + i);
  }
  return std::nullopt;
}

}  // namespace engine
