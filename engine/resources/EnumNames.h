#pragma once
// Names of an enumeration's values, so prefabs can write "outBack" instead of 7.
// Declare them in the enumeration's own namespace, after the enumeration:
//
//   STACKORA_ENUM(GamePlayState, {"waitInput", GamePlayState::waitInput},
//                                {"waitNextState", GamePlayState::waitNextState});

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace stackora {

// Found by argument-dependent lookup, so the declaration may live in any namespace.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { StackoraEnumNames(e); };

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [text, value] : StackoraEnumNames(E{}))
        if (text == name) return value;
    return std::nullopt;
}

// "a, b, c", for messages.
template <NamedEnum E>
std::string EnumNameList() {
    std::string list;
    for (const auto& entry : StackoraEnumNames(E{})) {
        if (!list.empty()) list += ", ";
        list += entry.first;
    }
    return list;
}

}  // namespace stackora

#define STACKORA_ENUM(Type, ...)                                                                          \
    [[maybe_unused]] inline std::span<const std::pair<std::string_view, Type>> StackoraEnumNames(Type) { \
        static constexpr std::pair<std::string_view, Type> NAMES[] = {__VA_ARGS__};                     \
        return NAMES;                                                                                     \
    }                                                                                                     \
    static_assert(std::is_enum_v<Type>, "STACKORA_ENUM names the values of an enumeration")
