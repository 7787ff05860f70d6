// Names of an enumeration's values, for content files. Declare at global scope, each enumerator once;
// its name in content is its identifier:
//   ENGINE_ENUM(Constants::Directions, NONE, RIGHT, LEFT)

// An enumeration whose content names are not identifiers lists the pairs instead:
//   ENGINE_ENUM_NAMED(engine::InputEvent::Type, {engine::InputEvent::Type::KeyDown, "key_down"}, ...)

#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace engine {

template <class E> struct EnumInfo; // specialised by ENGINE_ENUM

template <class E>
concept NamedEnum = requires {
    EnumInfo<E>::Entries();
};

template <class E> const char* EnumName(E value) {
    for (auto& [v, n] : EnumInfo<E>::Entries())
        if (v == value) return n.c_str();
    return "";
}

namespace detail {
// Pairs the values with the names in their stringified list ("NONE, RIGHT, LEFT").
template <class E>
std::vector<std::pair<E, std::string>> ZipEnumNames(std::initializer_list<E> values, const char* list) {
    std::vector<std::pair<E, std::string>> entries;
    auto value = values.begin();
    std::string name;
    for (const char* c = list;; ++c) {
        if (*c == ',' || *c == '\0') {
            entries.emplace_back(*value++, name);
            name.clear();
            if (*c == '\0') break;
        } else if (*c != ' ' && *c != '\n' && *c != '\t') {
            name += *c;
        }
    }
    return entries;
}
} // namespace detail

} // namespace engine

#define ENGINE_ENUM(E, ...)                                                                                  \
    template <> struct engine::EnumInfo<E> {                                                                 \
        static const std::vector<std::pair<E, std::string>>& Entries() {                                     \
            using enum E;                                                                                    \
            static const auto entries = engine::detail::ZipEnumNames<E>({__VA_ARGS__}, #__VA_ARGS__);        \
            return entries;                                                                                  \
        }                                                                                                    \
    };

#define ENGINE_ENUM_NAMED(E, ...)                                                                            \
    template <> struct engine::EnumInfo<E> {                                                                 \
        static const std::vector<std::pair<E, std::string>>& Entries() {                                     \
            static const std::vector<std::pair<E, std::string>> entries = {__VA_ARGS__};                     \
            return entries;                                                                                  \
        }                                                                                                    \
    };
