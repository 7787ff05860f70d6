/*
 * Maps the accepted spellings of each difficulty to its enum value through one static table, which
 * both the lookup and the list of names read.
 */
#include "DifficultyNames.h"

#include <utility>

namespace {

using D = Constants::DifficultyLevel;

const std::vector<std::pair<std::string, D>>& Table() {
    static const std::vector<std::pair<std::string, D>> table = {
        {"VeryEasy", D::VERY_EASY},  {"Easy", D::EASY}, {"Normal", D::NORMAL}, {"Hard", D::HARD},
        {"VERY_EASY", D::VERY_EASY}, {"EASY", D::EASY}, {"NORMAL", D::NORMAL}, {"HARD", D::HARD},
    };
    return table;
}

} // namespace

// The match is exact, case included: "Hard" and "HARD" are found, "hard" gives nullopt.
std::optional<Constants::DifficultyLevel> DifficultyNames::Find(const std::string& name) {
    for (auto& [text, level] : Table())
        if (text == name) return level;
    return std::nullopt;
}

const std::vector<std::string>& DifficultyNames::All() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (auto& entry : Table())
            out.push_back(entry.first);
        return out;
    }();
    return names;
}
