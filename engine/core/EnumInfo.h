// Names of an enumeration's values, for content files. Declare at global scope:
//   ENGINE_ENUM(Game::Directions, {Game::Directions::LEFT, "LEFT"}, {Game::Directions::RIGHT, "RIGHT"})
#pragma once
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

} // namespace engine

#define ENGINE_ENUM(E, ...)                                                                                  \
    template <> struct engine::EnumInfo<E> {                                                                 \
        static const std::vector<std::pair<E, std::string>>& Entries() {                                     \
            static const std::vector<std::pair<E, std::string>> entries = {__VA_ARGS__};                     \
            return entries;                                                                                  \
        }                                                                                                    \
    };
